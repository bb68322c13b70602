/*
 * Supplies the small component classes the streaming tests read and write, with the tables that
 * tie property, field and method names in a text to their members. Identifier maps and form
 * resources are registered during static initialisation, so forms can be built only after that.
 * Creating a TStreamForm or a descendant then reads the resources of its class chain and fires
 * OnCreate. For writing, GetChildren decides under which parent a component appears, and the
 * registered defaults decide which values are left out.
 */
#include "stream_classes.h"

#include "platform/classes/filer.h"
#include "platform/classes/form_resources.h"

namespace {

// The position in the list is the stored value, so alTop is 1 and alClient 5; a name put in the
// middle would shift those after it.
const TEnumInfo kAlign{"TTestAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
// Used for a set, where the position is a bit number: akLeft is 1, akTop 2, akRight 4 and akBottom
// 8.
const TEnumInfo kAnchor{"TTestAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}};
const TEnumInfo kFontStyle{"TTestFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};

// The constant exists only so that its initialiser runs once at program start; nothing reads it,
// hence the attribute.
[[maybe_unused]] const bool kIdents = [] {
  // The name given here must equal the last argument of the c.Int calls that use the map. The
  // casts are needed because 0x80000008 and 0x8000000F do not fit a signed 32-bit literal.
  RegisterIntegerIdents("TTestColor", {{"clBlack", 0},
                                       {"clRed", 255},
                                       {"clWindowText", int32_t(0x80000008)},
                                       {"clBtnFace", int32_t(0x8000000F)}});
  RegisterIntegerIdents("TTestCharset", {{"DEFAULT_CHARSET", 1}, {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136}});
  return true;
}();

// Finds the children of one parent by going through the flat list of all components the root owns,
// so the result keeps the order of that list. An empty result means no children.
std::vector<TComponent*> ChildrenOf(const TComponent* parent, TComponent* root, bool orphansToo) {
  std::vector<TComponent*> out;
  for (int i = 0; i < root->ComponentCount(); ++i) {
    TComponent* c = root->Components(i);
    // orphansToo is set only when the root asks. If each box took in components without a parent
    // as well, they would be written several times.
    if (c->GetParentComponent() == parent || (orphansToo && !c->HasParent())) out.push_back(c);
  }
  return out;
}

// The base form's resource, then the derived form's, as the build embeds them (UTF-8).
[[maybe_unused]] const bool kResources = [] {
  // Button1 names Edit0 before Edit0 appears, so that reference can be set only after the rest is
  // read. FormCreate, ButtonClick and TimerTick must match the c.Method names registered for the
  // form's classes.
  RegisterFormResource("TStreamForm", R"(object StreamForm: TStreamForm
  Caption = '基本窗体'
  Width = 400
  Height = 191
  Color = clBtnFace
  Font.Name = '宋体'
  Font.Height = -13
  OnCreate = FormCreate
  object Panel1: TBox
    Left = 0
    Top = 0
    Width = 400
    Height = 41
    Align = alTop
    object Button1: TBox
      Caption = '确定'
      Left = 8
      Top = 8
      Width = 75
      Height = 25
      FocusControl = Edit0
      OnClick = ButtonClick
    end
  end
  object Edit0: TBox
    Left = 8
    Top = 50
    Width = 120
    Height = 21
  end
  object Timer1: TTicker
    Interval = 500
    OnTimer = TimerTick
  end
end
)");
  // "inherited" headers change components that the base resource has already created, so this text
  // works only after that one; "object" adds Edit1 inside the existing Panel1.
  RegisterFormResource("TStreamChildForm", R"(inherited StreamChildForm: TStreamChildForm
  Caption = '派生窗体'
  inherited Panel1: TBox
    inherited Button1: TBox
      Caption = '打印'
    end
    object Edit1: TBox
      Left = 90
      Top = 8
      Width = 100
      Height = 21
      FocusControl = Button1
      OnClick = ChildClick
    end
  end
  inherited Timer1: TTicker
    Enabled = False
  end
end
)");
  // TBox registers no Wdth, so building a TBrokenForm fails at this line, two levels below the
  // form.
  RegisterFormResource("TBrokenForm", R"(inherited BrokenForm: TBrokenForm
  inherited Panel1: TBox
    inherited Button1: TBox
      Wdth = 1
    end
  end
end
)");
  return true;
}();

}  // namespace

KV_REGISTER_CLASS(TStreamFont) {
  c.Str("Name", &TStreamFont::Name, [](TStreamFont* f, const AnsiString& v) { f->Name = v; });
  // A value equal to the default is left out of the text, and the reader then keeps what the
  // constructor set, so the two must agree. Here -13 is written and -12 is not.
  c.Int("Height", &TStreamFont::Height, [](TStreamFont* f, int v) { f->Height = v; }, -12);
  c.Int("Color", &TStreamFont::Color, [](TStreamFont* f, int v) { f->Color = v; }, int32_t(0x80000008), "TTestColor");
  c.Int("Charset", &TStreamFont::Charset, [](TStreamFont* f, int v) { f->Charset = v; }, 1, "TTestCharset");
  c.Set("Style", &TStreamFont::Style, [](TStreamFont* f, int64_t v) { f->Style = v; }, kFontStyle, "TTestFontStyles", 0);
}

void TStreamBitmap::DefineProperties(TFiler& filer) {
  // Data is not in the property table but is offered here as a binary value. The last argument
  // tells the writer whether there is anything to write, so an empty bitmap leaves no line.
  filer.DefineBinaryProperty(
      "Data", [this](const std::string& b) { Bytes = b; }, [this] { return Bytes; }, !Bytes.empty());
}
KV_REGISTER_CLASS(TStreamBitmap) {}

KV_REGISTER_CLASS(TStreamColumn) {
  c.Str("Caption", &TStreamColumn::Caption, [](TStreamColumn* i, const AnsiString& v) { i->Caption = v; });
  // With no caption, no link and a Width of 64, an item is written as just "item" and "end".
  c.Int("Width", &TStreamColumn::Width, [](TStreamColumn* i, int v) { i->Width = v; }, 64);
  c.Ref<TComponent>("Link", &TStreamColumn::Link, [](TStreamColumn* i, TComponent* v) { i->Link = v; });
}

// The box owns these three sub-objects and frees them in its destructor. The collection is told
// its item class here, so that "item" in a text creates a TStreamColumn.
TBox::TBox(TComponent* owner)
    : TComponent(owner),
      Font(Create<TStreamFont>()),
      Glyph(Create<TStreamBitmap>()),
      Columns(Create<TCollection>(TStreamColumn::StaticClass())) {}

TBox::~TBox() {
  Font->Free();
  Glyph->Free();
  Columns->Free();
}

void TBox::SetCaption(const AnsiString& s) {
  caption_ = s;
  // Describes the latest call only: a caption set after loading turns it back to false.
  captionSetWhileLoading = HasState(csLoading) && HasState(csReading);
}

std::vector<TComponent*> TBox::GetChildren(TComponent* root) const { return ChildrenOf(this, root, false); }

void TBox::Loaded() {
  TComponent::Loaded();
  // Counted so that tests can tell one call for the whole resource chain from one call per
  // resource.
  ++loadedCalls;
  // Kept as it was at this moment, to show that references are set before Loaded runs.
  focusSetWhenLoaded = FocusControl != nullptr;
}

KV_REGISTER_CLASS(TBox) {
  c.Str("Caption", &TBox::Caption, &TBox::SetCaption);
  // Without a default the value is written even at 0; the same holds for the next three.
  c.Int("Left", &TBox::Left, [](TBox* b, int v) { b->Left = v; });
  c.Int("Top", &TBox::Top, [](TBox* b, int v) { b->Top = v; });
  c.Int("Width", &TBox::Width, [](TBox* b, int v) { b->Width = v; });
  c.Int("Height", &TBox::Height, [](TBox* b, int v) { b->Height = v; });
  c.Enum("Align", &TBox::Align, [](TBox* b, int v) { b->Align = v; }, kAlign, 0);
  // The default 3 is akLeft + akTop, 1 + 2, so a box with just these two writes no Anchors.
  c.Set("Anchors", &TBox::Anchors, [](TBox* b, int64_t v) { b->Anchors = v; }, kAnchor, "TTestAnchors", 3);
  c.Bool("Visible", &TBox::Visible, [](TBox* b, bool v) { b->Visible = v; }, true);
  c.Float("Ratio", &TBox::Ratio, [](TBox* b, double v) { b->Ratio = v; });
  c.Var("Data", &TBox::Data, [](TBox* b, const Variant& v) { b->Data = v; });
  c.Object<TStreamFont>("Font", &TBox::Font);
  c.Object<TStreamBitmap>("Glyph", &TBox::Glyph);
  c.Strings("Lines", [](TBox* b) { return &b->Lines; });
  c.Object<TCollection>("Columns", &TBox::Columns);
  // Ref<TBox> inside TBox's own table would need TBox's class while it is being built.
  c.Ref<TComponent>("FocusControl", &TBox::FocusControl, [](TBox* b, TComponent* t) {
    // The cast gives null both for no component and for one of another class. Only the second is
    // an error, so t is tested as well; a null t clears the reference.
    auto* box = dynamic_cast<TBox*>(t);
    if (t && !box) throw EPropertyError(t->Name() + " is no TBox");
    b->FocusControl = box;
  });
  c.Event("OnClick", &TBox::OnClick);
  // No setter, so the property can be read but a text cannot set it.
  c.Int("Count", &TBox::Count, nullptr);
}

KV_REGISTER_CLASS(TTicker) {
  c.Int("Interval", &TTicker::Interval, [](TTicker* t, int v) { t->Interval = v; }, 1000);
  c.Bool("Enabled", &TTicker::Enabled, [](TTicker* t, bool v) { t->Enabled = v; }, true);
  c.Event("OnTimer", &TTicker::OnTimer);
}

TBareRoot::TBareRoot(TComponent* owner) : TComponent(owner), Font(Create<TStreamFont>()) {}

TBareRoot::~TBareRoot() { Font->Free(); }

// The root also takes components that have no parent; otherwise no GetChildren would return them
// and they would be missing from the text.
std::vector<TComponent*> TBareRoot::GetChildren(TComponent* root) const { return ChildrenOf(this, root, true); }

KV_REGISTER_CLASS(TBareRoot) {
  c.Str("Caption", &TBareRoot::Caption, [](TBareRoot* f, const AnsiString& v) { f->Caption = v; });
  c.Int("Width", &TBareRoot::Width, [](TBareRoot* f, int v) { f->Width = v; }, 0);
  c.Int("Height", &TBareRoot::Height, [](TBareRoot* f, int v) { f->Height = v; }, 0);
  c.Int("Color", &TBareRoot::Color, [](TBareRoot* f, int v) { f->Color = v; }, 0, "TTestColor");
  c.Object<TStreamFont>("Font", &TBareRoot::Font);
  c.Event("OnCreate", &TBareRoot::OnCreate);
  c.Event("OnResize", &TBareRoot::OnResize, "TResizeEvent");
  // Ties the member to the component of that name, so that reading an object called Box1 fills the
  // pointer.
  c.Field<TBox>("Box1", &TBareRoot::Box1);
  // Event values in a text are looked up by these names; a renamed method needs its string kept
  // for stored texts.
  c.Method<&TBareRoot::FormCreate>("FormCreate");
  c.Method<&TBareRoot::ButtonClick>("ButtonClick");
  c.Method<&TBareRoot::TimerTick>("TimerTick");
  c.Method<&TBareRoot::FormResize>("FormResize");
}

void TStreamForm::AfterConstruction() {
  TBareRoot::AfterConstruction();
  // ClassType() is the run-time class, so a TStreamChildForm gets the base resource and then its
  // own in this one call. The event comes after it because the resource is what binds OnCreate;
  // fired earlier, it would call nothing.
  InitInheritedComponent(this, ClassType());
  OnCreate.Fire(this);
}

KV_REGISTER_CLASS(TStreamForm) {
  c.Field<TBox>("Panel1", &TStreamForm::Panel1);
  c.Field<TBox>("Button1", &TStreamForm::Button1);
  c.Field<TTicker>("Timer1", &TStreamForm::Timer1);
}

KV_REGISTER_CLASS(TStreamChildForm) {
  // Adds to the base form's entries; Panel1, Button1 and Timer1 are still filled through the table
  // of TStreamForm.
  c.Field<TBox>("Edit1", &TStreamChildForm::Edit1);
  c.Method<&TStreamChildForm::ChildClick>("ChildClick");
}

KV_REGISTER_CLASS(TBrokenForm) {}
