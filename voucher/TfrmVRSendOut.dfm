inherited frmVRSendOut: TfrmVRSendOut
  BorderStyle = bsDialog
  Caption = '传送'
  ClientHeight = 121
  ClientWidth = 292
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  object ProgressBar1: TProgressBar
    Left = 16
    Top = 14
    Width = 260
    Height = 18
    TabOrder = 0
  end
  object Label2: TLabel
    Left = 16
    Top = 42
    Width = 52
    Height = 13
    Caption = '接收者:'
  end
  object txtReceiver: TLabel
    Left = 76
    Top = 42
    Width = 7
    Height = 13
  end
  object txtReceiveCnt: TLabel
    Left = 236
    Top = 42
    Width = 7
    Height = 13
  end
  object Label1: TLabel
    Left = 16
    Top = 64
    Width = 65
    Height = 13
    Caption = '转换页数:'
  end
  object txtPageCnt: TLabel
    Left = 88
    Top = 64
    Width = 7
    Height = 13
  end
  object btnCancel: TButton
    Left = 201
    Top = 88
    Width = 75
    Height = 25
    Cancel = True
    Caption = '取消'
    TabOrder = 1
    OnClick = btnCancelClick
  end
end
