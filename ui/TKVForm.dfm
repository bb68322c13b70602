object KVForm: TKVForm
  Left = 0
  Top = 0
  Width = 400
  Height = 191
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = '宋体'
  Font.Style = []
  KeyPreview = True
  Position = poScreenCenter
  Scaled = False
  ShowHint = True
  PixelsPerInch = 96
  OnCreate = FormCreate
  OnShow = FormShow
  object KvConverter: TCodeConverter
    DesignType = dtClient
  end
  object LangController: TKvLangController
    Active = False
    DesignType = dtClient
  end
end
