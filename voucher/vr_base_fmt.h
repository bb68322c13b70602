// TfrmVRBaseFmt: the base of every voucher format form. It carries the
// report QuickRep1 bound to the client dataset that receives the voucher
// data, the run-time designer, the SQL builder of the report extension and a
// hidden memo with the words of capital amounts. The voucher option form
// creates one, owned by itself, for each report run, each layout design and
// the paper-size query, hands it its settings, binds its datasets to the
// application server and lets it fetch and print the data.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/kv_form.h"
#include "voucher/vr_base_opt.h"
#include "voucher/vr_picture_converter.h"

class TQuickRep;
class TQRLabel;
class TClientDataSet;
class TDataSource;
class TVRSQLBuilder;
class TDreamDesigner;
class TQRProgressForm;
class TMenuItem;
namespace os {
class TPrivateTempFolder;
}

// The format form's output mode: previews take no print counts.
enum TVROutputMode : uint8_t { omPreview, omPrint, omSend };

// The kind of page pictures (the host passes it as a number; other values go
// to the picture converter like JPG and GIF).
using TVRPictureKind = int;
constexpr TVRPictureKind pkBMP = 0;
constexpr TVRPictureKind pkJPG = 1;
constexpr TVRPictureKind pkGIF = 2;
constexpr TVRPictureKind pkPDF = 3;

// The highest resolution of page pictures, in dots per inch.
constexpr int kMaxPictureDPI = 1200;

// The format name that stands for the compiled layout (compared ignoring case).
bool IsNewFormatName(const AnsiString& Name);

class TfrmVRBaseFmt : public TKVForm {
  KV_CLASS(TfrmVRBaseFmt, TKVForm)
 public:
  explicit TfrmVRBaseFmt(TComponent* owner);
  ~TfrmVRBaseFmt() override;

  // Components of the form resource.
  TQuickRep* QuickRep1 = nullptr;
  TQRLabel* qrLostFocus = nullptr;
  TClientDataSet* ClientDataSet1 = nullptr;
  TClientDataSet* ClientDataSet2 = nullptr;
  TDataSource* BarCodeSource = nullptr;
  TVRSQLBuilder* SQLReBuilder = nullptr;
  TMemo* memoChCapital = nullptr;
  TDreamDesigner* DreamDesigner1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* miDel = nullptr;

  // Fields, in declared order. The option form sets FormatName whenever it
  // creates the form, and the identity, dates, lists and manager objects for
  // a report run.
  AnsiString ProgramID;
  AnsiString CompanyID;
  AnsiString DBName;
  AnsiString UserID;
  int DateStyle = 0;                    // 1 to 5
  AnsiString DateSeparator;
  TStringList* SysParams = nullptr;     // the option form's, name=value lines; not owned
  Variant ComValidator;
  Variant ComCounter;
  TStringList* CompanyLines = nullptr;  // the option form's; not owned
  TQRProgressForm* ProgressForm = nullptr;  // while pages are generated; not owned
  TStringList* RecipientPageList = nullptr;  // send recipients and their pages; owned
  AnsiString ClientRoot;                // the host's installation folder, ending in "\"
  AnsiString FormatName;                // the layout in use, in the storage code page
  TForm* SubjectDialog = nullptr;
  bool SavedFlag = false;
  bool SaveDone = false;
  int NameMaxLength = 0;
  int PageCount = 0;                    // pages started since the report started
  bool SendFailed = false;
  TVRSendMode SendMode = smPrint;
  int PictureDPI = 96;
  TForm* ConvPicDialog = nullptr;
  TForm* SendOutDialog = nullptr;
  bool CancelRequested = false;
  TVROutputMode OutputMode = omPreview;
  AnsiString BackgroundEmfPath;
  uint8_t UIMode = 0;
  uint8_t UIDBMode = 0;
  bool KeepLeftMargin = true;
  bool KeepTopMargin = true;
  // Words of capital amounts: 0-9 digits, 10-12 仟 佰 拾, 13-14 角 分, 15 the
  // (empty) unit of the last group of four digits, 16-17 万 亿, 18 元, 19 整.
  std::array<AnsiString, 20> CapitalWords;
  TStringList* AddedComponents = nullptr;  // report controls added at run time; owned
  // The private folder of a send's attachments while the send runs (MakeTempFilePrefix).
  std::shared_ptr<os::TPrivateTempFolder> SendTempFolder;

  // Virtual operations, in this order after those of the form base.
  // Print hook of extension texts of print type 4; nothing in the base.
  virtual void OnAsteriskPrint(TObject* Sender, AnsiString& Value);
  // Binds the datasets to the owner's application server.
  virtual void BindData();
  // Fetches the voucher data: 1 data found, 0 no data, -1 failure. The base
  // fetches nothing (0).
  virtual int OpenData(const Variant& SQL);
  // Print hook: a database text converted into the interface code page.
  virtual void ConvertPrintText(TObject* Sender, AnsiString& Value);
  // The capital words of an amount ("1,234.56" gives 壹仟贰佰叁拾肆元伍角陆分).
  // An amount with more than twelve digits before the point, or with other
  // characters than digits around the point, raises EConvertError.
  virtual void AmountToChineseCapitals(const AnsiString& Amount, AnsiString& Words);
  // The words of one group of four digits (1001 gives 壹仟零壹).
  virtual void DigitsToChineseWords(const AnsiString& Group, AnsiString& Words);
  // The condition a layout being saved records: lines "control:property=value".
  virtual void BuildFormatCondition(AnsiString& Condition);
  virtual void BeforeDesign();
  // The report extension's statement steps, on the SQL builder.
  virtual bool CheckBaseSQL(const AnsiString& Select, const AnsiString& From, const AnsiString& Join,
                            const AnsiString& Where, const AnsiString& GroupBy, const AnsiString& OrderBy);
  virtual bool IsBuilderSQLNull();
  virtual void SetBaseSQL(const AnsiString& Select, const AnsiString& From, const AnsiString& Join,
                          const AnsiString& Where, const AnsiString& GroupBy, const AnsiString& OrderBy, bool Flag);
  virtual void InitBuilderInfo(const AnsiString& ProgramID, const AnsiString& UserID, const AnsiString& MainTable,
                               const AnsiString& DBName, const AnsiString& CompanyID);
  virtual void RunJoinWizard();
  virtual void SetupBarcodeField(const AnsiString& Alias, const AnsiString& Hint, AnsiString& Name,
                                 TComponent*& Control);
  virtual void SetupTextField(const AnsiString& Alias, const AnsiString& Hint, AnsiString& Name, TComponent*& Control);
  virtual void SetupNewLabel(const AnsiString& Alias, const AnsiString& Hint, AnsiString& Name, TComponent*& Control);
  // For every data text owned by Component: its DataField, #3, its Hint, #3.
  virtual void ListTextFields(TComponent* Component, AnsiString& Text);
  // The statement with the extension columns and joins; SQL itself while the
  // builder has no extension columns.
  virtual void ExtendSQL(const Variant& SQL, Variant& Extended);
  virtual void BindOnPrint(TObject* Sender);

  // Page output (vr_page_output.cpp). Page numbers are voucher pages as
  // PageCount counts them; in a half-page layout page n is a half of sheet
  // (n + 1) div 2 of the page store, the upper one when n is odd.
  // Generates the pages into the page store under the progress form; true
  // when the generation finished and was not cancelled.
  virtual bool GeneratePages();
  // Writes every counted page to PathPrefix + its page number, zero-padded to
  // the digits of PageCount, with the picture progress dialog; true when every
  // page was written (false for no page, a failed page or a Cancel).
  virtual bool ExportPagesToFiles(const AnsiString& PathPrefix, TVRPictureKind Kind);
  // Generates the pages and shows them modally in the preview window; true
  // when they were generated (and shown).
  virtual bool PreviewReport();
  // Prints the report (the pages are generated anew on the printer); true
  // when printed.
  virtual bool PrintReport();
  // Writes page Page as one file of Kind at PictureDPI (below 1: 96; above
  // kMaxPictureDPI: refused), cut at the page's left and top margins unless
  // KeepLeftMargin / KeepTopMargin. FileName comes without extension and goes
  // out as the name of the file written. False for a page that was not
  // generated, a refused resolution and any failure to write.
  bool RenderPageToFile(AnsiString& FileName, TVRPictureKind Kind, int Page);
  // Hands a bitmap to the picture converter library in ClientRoot's C_KVBIN
  // folder (vr_picture_converter.h); 0 when it wrote the file named in Path.
  int CallBmpToFile(TBitmapHandle Bitmap, int Kind, AnsiString& Path);
  // Asks a running picture loop to stop.
  void RequestCancel();
  // Unless previewing: the application server counts a print or send on the
  // rows Params = [table, column, where] name (UpdatePrintCount); its answer,
  // 0 while previewing.
  int IncPrintCount(const Variant& Params);

  // The owner's services.
  void GetCounter(const AnsiString& Name, const Variant& Params, Variant& Result);
  AnsiString SysParamValue(const AnsiString& Name) const;
  int ExecServerSQL(AnsiString& SQL);
  Variant ToDisplayText(const Variant& V) const;
  Variant ToStorageText(const Variant& V) const;
  // The converter's conversion in a direction: 1 BIG5 to GB2312, 2 GB2312 to BIG5, else none.
  Variant ConvertByMode(uint8_t Direction, const Variant& V) const;
  // With an owner: the form's texts converted once, the converter's modes copied.
  void ReadConverterModes();
  // Database texts without a print hook of their own get ConvertPrintText.
  void HookPrintConversion();
  // Registers the current page for the current voucher's send recipient.
  void RegisterRecipientPage(const AnsiString& Table, const AnsiString& Where);
  // Adds a page group to RecipientPageList: a line per recipient key (found
  // ignoring case) "Key=EMail|Fax|" followed by groups "Page,Table;Column;Where;".
  // A key or address holding "=", "|", "," or ";", or a table, column or
  // condition holding ";", would break the list: it raises EConvertError.
  void AddRecipientPage(const AnsiString& Table, const AnsiString& Column, const AnsiString& Where,
                        const AnsiString& Key, const AnsiString& EMail, const AnsiString& Fax, int Page);

  // Sending (vr_send*.cpp): the pages of each recipient of RecipientPageList
  // as picture attachments by e-mail (SendType 1) or fax (2), through the fax
  // server that ServerCaption ("name(address)") names. Each recipient gets
  // its audit row in $$GRVTA and, when it was sent, its send counts. True when
  // every recipient was sent; False when nothing could be sent, a recipient
  // failed or the user cancelled. The preview's e-mail and fax buttons call it
  // (virtual, so a test can record the calls).
  virtual bool SendPages(int SendType, TVRPictureKind Kind, const AnsiString& ServerCaption);
  // A new private folder for the send's attachments (SendTempFolder) and the
  // prefix of their names in it: ProgramID "_" YYYYMMDD "_" hhnnss "_". Raises
  // Exception "Can not create directory :" + folder when none can be made.
  void MakeTempFilePrefix(AnsiString& Prefix);
  // Writes the pages of Groups ("Page,Table;Column;Where;"...) to Prefix + the
  // page number under the picture progress dialog; Files gets their names.
  // False when a page failed or Cancel was pressed; the files are then deleted.
  bool RenderRecipientPages(const AnsiString& Groups, const AnsiString& Prefix, TVRPictureKind Kind,
                            TStringList& Files);
  void SendByEmail(TVRPictureKind Kind);
  void SendByFax(TVRPictureKind Kind, const AnsiString& Server);
  // An audit row "Key|Status" of a recipient that was sent (TA003 "Y") or not ("N").
  void WriteSendAudit(const AnsiString& KeyAndStatus, bool Sent);
  // The send counts of the pages of Groups that name a table, column and condition.
  void CountSentPages(const AnsiString& Groups);

  // Extension controls of a layout do not print and barcodes lose their data.
  void DetachExtensionComponents();

  // ---- stored layouts (vr_layout_store.cpp, vr_layout_names.cpp)
  // A layout is stored in WARRANT as the form text of what differs from a
  // fresh instance of the class, keyed by the class name and the format name.
  AnsiString LayoutKey(const AnsiString& Name) const;
  // GetBlobField: true with the version and layout texts when stored.
  bool FetchLayoutRecord(const AnsiString& Key, const AnsiString& Name, AnsiString& VersionText,
                         AnsiString& LayoutText);
  // RunUpdFlagSQL; below 0 when the lock was refused.
  int LockLayoutRecord(const Variant& Params);
  // RunInsUpdSQL; below 0 when the write was refused.
  int WriteLayoutRecord(bool IsUpdate, Variant& Lines, int Size, const Variant& Params);
  // Saves Form's layout under Name: asks before replacing a stored one, locks
  // its version, writes; a refusal (or a server call that raises) keeps the
  // layout in a local backup with SavedFlag False. Other failures raise
  // after the layout was kept in the local backup.
  void SaveLayoutToDatabase(TfrmVRBaseFmt* Form, const AnsiString& Key, const AnsiString& Name);
  // Reads the stored layout of that name into Form (the compiled layout stays
  // when there is none; unreadable layouts show "Open Error" boxes).
  void LoadLayoutFromDatabase(TfrmVRBaseFmt* Form, const AnsiString& Key, const AnsiString& Name);
  // The component names of a stored layout's "object" lines added to AddedComponents.
  void CollectStoredComponentNames(const AnsiString& LayoutText);
  // Header lines of components named in AddedComponents written "object".
  void MarkAddedComponents(TStringList& Lines);
  // The local backup of a layout of that name (see layout_file_names.h).
  AnsiString LocalLayoutFileName(const AnsiString& Name) const;
  // Writes the local backup; a failure shows its message, clears SavedFlag
  // and ends with the silent abort.
  void SaveLayoutToLocalFile(const AnsiString& Name);
  // The background picture of the traditional Chinese interface.
  AnsiString BackgroundEmfFileName() const;
  // The name dialog: true with the name in the storage code page.
  bool AskFormatName(AnsiString& Name, AnsiString Caption, AnsiString Prompt);
  // The longest format name the layout table takes (0 when unknown).
  int GetFormatNameMaxLength();

  // ---- run-time design (vr_fmt_design.cpp)
  // BeforeDesign, the form maximized, the designer on or off, NameMaxLength read.
  void StartDesigner(bool Active);

  // The option form that owns this one; raises EInvalidOperation when the
  // owner is none.
  TfrmVRBaseOpt& OptionForm() const;

  // Published handlers bound by the form resource.
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void QuickRep1Preview(TObject* Sender);
  void QuickRep1StartPage(TObject* Sender);
  void QuickRep1BeforePrint(TObject* Sender, bool& PrintReport);
  // The designer's events, the form's keys and close, the designer's menu.
  void DreamDesigner1LoadChanges(TObject* Sender, bool& Handled);
  void DreamDesigner1SaveChanges(TObject* Sender, bool& Handled);
  void DreamDesigner1ActiveChanged(TObject* Sender);
  void DreamDesigner1ShowProperty(TObject* Sender, TComponent* Component, TObject* Inspector, bool& Handled);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void PopupMenu1Popup(TObject* Sender);
  void ShowObjectInsp1Click(TObject* Sender);
  void mnuDOCtoEMFClick(TObject* Sender);
  void nuAlignToGridClick(TObject* Sender);
  void nuBringToFrontClick(TObject* Sender);
  void nuSendToBackClick(TObject* Sender);
  void nuAlignSelectedClick(TObject* Sender);
  void nuSizeClick(TObject* Sender);
  void sss1Click(TObject* Sender);
  void miDelClick(TObject* Sender);
  void nuSaveClick(TObject* Sender);
  void nuSaveAsClick(TObject* Sender);
  void nuSaveLocClick(TObject* Sender);
  void nuLoadLocClick(TObject* Sender);

 private:
  // The code page of the form's own texts: BIG5 under the traditional
  // Chinese interface, else GB2312.
  int TextCodePage() const;
  // The background picture into the report's page picture when it exists.
  void LoadBackgroundPicture();
  // The keyed text of a layout message (language file of "TfrmVRBaseFmt"),
  // its built-in default converted for display when ConvertDefault.
  AnsiString LayoutText(const char* Key, const AnsiString& Default, bool ConvertDefault);
  // Shows a layout message through the converter's dialog; WholeConverted
  // first converts the whole text in the direction UIMode.
  int ShowLayoutMessage(const AnsiString& Text, bool WholeConverted, TMsgDlgType Type, TMsgDlgButtons Buttons);
  // Text formatted with Args; a text whose directives do not fit stays as it is.
  static AnsiString FormatLayoutText(const AnsiString& Text, const std::vector<Variant>& Args);
};

// The class of a format form: the option form creates the voucher program's
// class through it, with itself as owner.
using TfrmVRBaseFmtClass = TClass;

// A new format form of a class of TfrmVRBaseFmt, owned by Owner, its
// FormatName set. Raises EInvalidOperation for a class that is none or no
// format form class.
TfrmVRBaseFmt* CreateFormatFormOf(TfrmVRBaseFmtClass Class, TComponent* Owner, const AnsiString& FormatName);
