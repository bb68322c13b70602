object frmEmailSubject: TfrmEmailSubject
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'E-Mail 主题'
  ClientHeight = 89
  ClientWidth = 424
  Font.Height = -12
  Font.Name = '宋体'
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  PixelsPerInch = 96
  object lblSubject: TLabel
    Left = 12
    Top = 18
    Width = 72
    Height = 12
    Caption = 'E-Mail主题'
  end
  object edtSubject: TEdit
    Left = 90
    Top = 14
    Width = 322
    Height = 20
    TabOrder = 0
  end
  object BitBtn1: TBitBtn
    Left = 337
    Top = 52
    Width = 75
    Height = 25
    Caption = '确定'
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = BitBtn1Click
  end
end
