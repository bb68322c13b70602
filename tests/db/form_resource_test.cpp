// The dataset components as form resources create them: the option form's
// connection, broker and scheme dataset, a data source, and a persistent
// field with handlers bound by name; written back, they give the same text.
#include <gtest/gtest.h>

#include "platform/classes/component_stream.h"
#include "platform/db/client_dataset.h"
#include "platform/db/data_source.h"
#include "platform/db/object_broker.h"
#include "platform/db/socket_connection.h"
#include "sample_data.h"

namespace {

// Reads a form from its text and checks that the components, their links to each other and a
// handler named in the text all arrive, then writes the form back and opens its dataset. The
// published members are filled by name during reading, so the class must be registered with the
// same names as the text uses. Later steps build on earlier ones: the dataset stays closed until
// the written text has been checked, and is freed before the form to see its data source let go of
// it.
class TDbForm : public TComponent {
  KV_CLASS(TDbForm, TComponent)
 public:
  using TComponent::TComponent;
  TSocketConnection* MainMidas = nullptr;
  TSimpleObjectBroker* ObjBroker = nullptr;
  TwwClientDataSet* ClientDataSet1 = nullptr;
  TDataSource* BarCodeSource = nullptr;
  int getTextCalls = 0;
  // AsString gives the stored value without coming back here, so the handler can read its own
  // field; the count shows how often a display text was asked for.
  void FieldGetText(TField* Sender, AnsiString& Text, bool DisplayText) {
    ++getTextCalls;
    Text = "<" + Sender->AsString() + ">";
  }
};

// Index1 and the nested field name columns that exist only once a packet is set, so reading this
// text must not need them.
const char* const kFormText = R"(object DbForm: TDbForm
  object MainMidas: TSocketConnection
    Address = '10.0.0.5'
    Port = 2111
    ServerName = 'Tallyqs.Class1'
    SupportCallbacks = False
  end
  object ObjBroker: TSimpleObjectBroker
    Servers = <
      item
        ComputerName = 'backup'
        Port = 212
      end>
  end
  object ClientDataSet1: TwwClientDataSet
    IndexDefs = <
      item
        Name = 'Index1'
        Fields = 'NCONDITION;CREATOR;PROGRAMME'
        Options = [ixCaseInsensitive]
      end>
    IndexName = 'Index1'
    ProviderName = 'pvdConSave'
    RemoteServer = MainMidas
    object ClientDataSet1NAME: TStringField
      DisplayLabel = 'Name'
      FieldName = 'NAME'
      Size = 20
      OnGetText = FieldGetText
    end
  end
  object BarCodeSource: TDataSource
    DataSet = ClientDataSet1
  end
end
)";

}  // namespace

// Field ties a component's name in the text to the member that receives it, and Method makes
// FieldGetText findable for OnGetText.
KV_REGISTER_CLASS(TDbForm) {
  c.Field<TSocketConnection>("MainMidas", &TDbForm::MainMidas);
  c.Field<TSimpleObjectBroker>("ObjBroker", &TDbForm::ObjBroker);
  c.Field<TwwClientDataSet>("ClientDataSet1", &TDbForm::ClientDataSet1);
  c.Field<TDataSource>("BarCodeSource", &TDbForm::BarCodeSource);
  c.Method<&TDbForm::FieldGetText>("FieldGetText");
}

TEST(DbFormResource, ComponentsAreCreatedFromFormText) {
  auto* form = Create<TDbForm>(nullptr);
  ReadComponentFromText(form, kFormText);
  ASSERT_NE(form->MainMidas, nullptr);
  EXPECT_EQ(form->MainMidas->Address(), "10.0.0.5");
  EXPECT_EQ(form->MainMidas->Port(), 2111);
  EXPECT_EQ(form->MainMidas->ServerName(), "Tallyqs.Class1");
  EXPECT_FALSE(form->MainMidas->SupportCallbacks());
  EXPECT_FALSE(form->MainMidas->Connected());
  // The text holds a broker but doesn't link it to the connection, so the property stays empty.
  EXPECT_EQ(form->MainMidas->ObjectBroker(), nullptr);
  ASSERT_EQ(form->ObjBroker->Servers()->Count(), 1);
  AnsiString computer;
  int port = 0;
  // The item lists no server name, only a computer and a port, and the broker offers it for the
  // name asked.
  EXPECT_TRUE(form->ObjBroker->GetServerAddress("Tallyqs.Class1", computer, port));
  EXPECT_EQ(computer + ":" + rtl::IntToStr(port), "backup:212");

  TwwClientDataSet* ds = form->ClientDataSet1;
  ASSERT_NE(ds, nullptr);
  EXPECT_TRUE(ds->InheritsFrom(TClientDataSet::StaticClass()));
  EXPECT_EQ(ds->RemoteServer(), form->MainMidas);
  EXPECT_EQ(ds->ProviderName(), "pvdConSave");
  EXPECT_EQ(ds->IndexName(), "Index1");
  ASSERT_NE(ds->IndexDefs()->Find("index1"), nullptr);
  EXPECT_EQ(ds->IndexDefs()->Find("Index1")->Fields(), "NCONDITION;CREATOR;PROGRAMME");
  EXPECT_TRUE(ds->IndexDefs()->Find("Index1")->Has(ixCaseInsensitive));
  EXPECT_EQ(form->BarCodeSource->DataSet(), ds);
  EXPECT_EQ(form->BarCodeSource->State(), dsInactive);

  // The field exists before any data does, because the text declares it.
  ASSERT_EQ(ds->FieldCount(), 1);
  TField* name = ds->Fields()[0];
  EXPECT_EQ(name->Name(), "ClientDataSet1NAME");
  EXPECT_EQ(name->Owner(), form);
  EXPECT_EQ(name->DisplayLabel(), "Name");
  EXPECT_EQ(name->Size(), 20);

  // Written back: the same properties (the field nested in its dataset).
  AnsiString text = WriteComponentToText(form);
  for (const char* line : {"RemoteServer = MainMidas", "IndexName = 'Index1'", "ProviderName = 'pvdConSave'",
                           "Fields = 'NCONDITION;CREATOR;PROGRAMME'", "object ClientDataSet1NAME: TStringField",
                           "OnGetText = FieldGetText", "DataSet = ClientDataSet1", "SupportCallbacks = False",
                           "Port = 2111"})
    EXPECT_NE(text.find(line), AnsiString::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("Connected"), AnsiString::npos) << text;  // default False is not written

  // Opened on the scheme rows' shape, the persistent field shows through its handler.
  TDataPacket p;
  // The packet must have the three fields of Index1 as well as NAME, or the open would fail.
  p.fields = {{"NCONDITION", TPacketFieldKind::String, 20}, {"NAME", TPacketFieldKind::String, 20},
              {"CREATOR", TPacketFieldKind::String, 20}, {"PROGRAMME", TPacketFieldKind::String, 10}};
  // The rows come out of index order on purpose: if the index weren't applied, the first record
  // would show "<x>".
  p.rows = {{Variant("b"), Variant("x"), Variant("796"), Variant("FXMR19")},
            {Variant("A"), Variant("y"), Variant("796"), Variant("FXMR19")}};
  ds->SetData(EncodeDataPacket(p));
  EXPECT_EQ(form->BarCodeSource->State(), dsBrowse);
  EXPECT_EQ(name->DisplayText(), "<y>");  // Index1 ignores case: "A" before "b"
  // Opening the dataset doesn't call the handler; the one call is from DisplayText.
  EXPECT_EQ(form->getTextCalls, 1);

  ds->Free();
  // The data source drops its link when the dataset goes, so it holds no dangling pointer when the
  // form is freed.
  EXPECT_EQ(form->BarCodeSource->DataSet(), nullptr);
  form->Free();
}
