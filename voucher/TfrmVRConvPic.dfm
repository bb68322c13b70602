inherited frmVRConvPic: TfrmVRConvPic
  BorderStyle = bsDialog
  Caption = '转图档中'
  ClientHeight = 97
  ClientWidth = 292
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  object Label1: TLabel
    Left = 16
    Top = 44
    Width = 65
    Height = 13
    Caption = '当前页数:'
  end
  object lblState: TLabel
    Left = 88
    Top = 44
    Width = 7
    Height = 13
  end
  object ProgressBar: TProgressBar
    Left = 16
    Top = 14
    Width = 260
    Height = 18
    TabOrder = 0
  end
  object btnCancel: TButton
    Left = 201
    Top = 64
    Width = 75
    Height = 25
    Cancel = True
    Caption = '取消'
    TabOrder = 1
    OnClick = btnCancelClick
  end
end
