inherited frmVRBaseFmt: TfrmVRBaseFmt
  Left = 0
  Top = 0
  Width = 860
  Height = 640
  Caption = 'frmVRBaseFmt'
  Font.Height = -11
  Font.Name = '宋体'
  Scaled = False
  PixelsPerInch = 96
  OnClose = FormClose
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnKeyDown = FormKeyDown
  object QuickRep1: TQuickRep
    Left = 0
    Top = 0
    Width = 816
    Height = 1056
    Hint = '页面'
    DataSet = ClientDataSet1
    Font.Height = -13
    Font.Name = 'Arial'
    Functions.Strings = (
      'PAGENUMBER'
      'COLUMNNUMBER'
      'REPORTTITLE')
    Options = [FirstPageHeader, LastPageFooter]
    Units = MM
    Page.Columns = 1
    Page.Orientation = poPortrait
    Page.PaperSize = Letter
    Page.TopMargin = 10.0
    Page.BottomMargin = 10.0
    Page.LeftMargin = 10.0
    Page.RightMargin = 10.0
    PrintIfEmpty = True
    SnapToGrid = True
    PrintPicture = True
    Zoom = 80
    PageStyle = qrNone
    BeforePrint = QuickRep1BeforePrint
    OnPreview = QuickRep1Preview
    OnStartPage = QuickRep1StartPage
    object qrLostFocus: TQRLabel
      Left = -4904
      Top = 8
      Width = 65
      Height = 13
      Enabled = False
      Caption = 'qrLostFocus'
    end
  end
  object ClientDataSet1: TClientDataSet
    ProviderName = 'pvdMain'
  end
  object ClientDataSet2: TClientDataSet
  end
  object BarCodeSource: TDataSource
    DataSet = ClientDataSet1
  end
  object SQLReBuilder: TVRSQLBuilder
    Left = 824
    Top = 8
    Width = 25
    Height = 25
    SelectIndex = -1
    FieldSelIndex = -1
    BaseSQLRecordCount = 0
    MaxComponentNum = 0
    OwnerFmtClass = 'TfrmVRBaseFmt'
  end
  object memoChCapital: TMemo
    Left = 824
    Top = 40
    Width = 25
    Height = 25
    Visible = False
    TabStop = False
    Lines.Strings = (
      '零'
      '壹'
      '贰'
      '叁'
      '肆'
      '伍'
      '陆'
      '柒'
      '捌'
      '玖'
      '仟'
      '佰'
      '拾'
      '角'
      '分'
      ' '
      '万'
      '亿'
      '元'
      '整'
      '负'
      '人民币合计')
  end
  object DreamDesigner1: TDreamDesigner
    AllowedActions = [atSelect, atMove, atResize, atShow, atEdit]
    PopupMenu = PopupMenu1
    ShowInspector = True
    ShowCaptions = True
    SnapToGrid = True
    ShowHints = True
    IsStored = True
    StoreChanges = True
    ShowComponents = False
    ShowPalette = False
    ShowAlignPalette = False
    UseDefaultMenu = False
    InspectorOptions.HideEvents = True
    StartHotKey = 16507
    StopHotKey = 16507
    OnActiveChanged = DreamDesigner1ActiveChanged
    OnShowProperty = DreamDesigner1ShowProperty
    OnSaveChanges = DreamDesigner1SaveChanges
    OnLoadChanges = DreamDesigner1LoadChanges
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupMenu1Popup
    object ShowObjectInsp1: TMenuItem
      Caption = '显示元件检示器'
      OnClick = ShowObjectInsp1Click
    end
    object mnuDOCtoEMF: TMenuItem
      Caption = 'Word doc转emf图档'
      OnClick = mnuDOCtoEMFClick
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object nuAlignToGrid: TMenuItem
      Caption = '对齐格线'
      OnClick = nuAlignToGridClick
    end
    object nuBringToFront: TMenuItem
      Caption = '提至上一层'
      OnClick = nuBringToFrontClick
    end
    object nuSendToBack: TMenuItem
      Caption = '移至下一层'
      OnClick = nuSendToBackClick
    end
    object N5: TMenuItem
      Caption = '-'
    end
    object nuAlignSelected: TMenuItem
      Caption = '元件对齐'
      OnClick = nuAlignSelectedClick
    end
    object nuSize: TMenuItem
      Caption = '大小'
      OnClick = nuSizeClick
    end
    object sss1: TMenuItem
      Caption = '缩放'
      OnClick = sss1Click
    end
    object miDel: TMenuItem
      Caption = '删除(&Del)'
      Enabled = False
      OnClick = miDelClick
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object nuSave: TMenuItem
      Caption = '保存格式(&S)'
      OnClick = nuSaveClick
    end
    object nuSaveAs: TMenuItem
      Caption = '另存格式(&N)'
      OnClick = nuSaveAsClick
    end
    object nuSaveLoc: TMenuItem
      Caption = '保存本地'
      Visible = False
      OnClick = nuSaveLocClick
    end
    object nuLoadLoc: TMenuItem
      Caption = '加载本地'
      Visible = False
      OnClick = nuLoadLocClick
    end
  end
end
