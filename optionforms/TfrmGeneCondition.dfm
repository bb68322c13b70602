inherited frmGeneCondition: TfrmGeneCondition
  Width = 420
  Height = 211
  BorderIcons = []
  Caption = 'frmGeneCondition'
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  KeyPreview = True
  OnKeyPress = FormKeyPress
  object lblCondition: TDBLabel
    Left = 8
    Top = 12
    Caption = '         方案名'
    FocusControl = edConName
    AutoAlign = True
    Gap = 4
    Pos = psLeft
  end
  object edConName: TEdit
    Left = 96
    Top = 8
    Width = 180
    Height = 21
    Color = 11534335
    MaxLength = 20
    TabOrder = 0
  end
  object gbDateFields: TGroupBox
    Left = 8
    Top = 36
    Width = 396
    Height = 108
    Caption = '日期字段'
    TabOrder = 1
    object lblPeriod13: TLabel
      Left = 8
      Top = 20
      Caption = '      条件'
    end
    object cbodatecondition: TComboBox
      Left = 72
      Top = 16
      Width = 160
      Height = 21
      Style = csDropDownList
      TabOrder = 0
      OnChange = cbodateconditionChange
    end
    object pnSp: TPanel
      Left = 4
      Top = 42
      Width = 388
      Height = 60
      BevelOuter = bvNone
      TabOrder = 1
      object spDate_B: TBitCheckBox
        Left = 4
        Top = 6
        Width = 76
        Height = 17
        Caption = '起始日期'
        TabOrder = 0
        OnClick = spDate_BClick
        OnEnter = seSetDay_B1Enter
      end
      object lblBeginRun: TLabel
        Left = 82
        Top = 8
        Caption = '        =预定运行日'
      end
      object seSetDay_B1: TSpinEdit
        Left = 176
        Top = 4
        Width = 44
        Height = 22
        Enabled = False
        MaxLength = 3
        MaxValue = 99
        MinValue = -99
        TabOrder = 1
        OnChange = seSetDay_B1Change
        OnEnter = seSetDay_B1Enter
        OnExit = seSetDay_B1Exit
      end
      object cboSetDay_B1: TComboBox
        Left = 222
        Top = 4
        Width = 40
        Height = 21
        Style = csDropDownList
        Enabled = False
        TabOrder = 2
        OnChange = seSetDay_B1Change
        OnEnter = seSetDay_B1Enter
        Items.Strings = (
          '周'
          '月')
      end
      object cboSetDay_B2: TComboBox
        Left = 264
        Top = 4
        Width = 64
        Height = 21
        Style = csDropDownList
        Enabled = False
        TabOrder = 3
        OnChange = cboSetDay_B2Change
        OnEnter = seSetDay_B1Enter
        Items.Strings = (
          '加/减'
          '第一天'
          '最后一天')
      end
      object seSetDay_B2: TSpinEdit
        Left = 330
        Top = 4
        Width = 40
        Height = 22
        Enabled = False
        MaxLength = 4
        MaxValue = 999
        MinValue = -999
        TabOrder = 4
        OnChange = seSetDay_B1Change
        OnEnter = seSetDay_B1Enter
        OnExit = seSetDay_B1Exit
      end
      object lblBeginDays: TLabel
        Left = 372
        Top = 8
        Caption = '天'
      end
      object spDate_E: TBitCheckBox
        Left = 4
        Top = 34
        Width = 76
        Height = 17
        Caption = '截止日期'
        TabOrder = 5
        OnClick = spDate_EClick
        OnEnter = seSetDay_B1Enter
      end
      object lblEndRun: TLabel
        Left = 82
        Top = 36
        Caption = '        =预定运行日'
      end
      object seSetDay_E1: TSpinEdit
        Left = 176
        Top = 32
        Width = 44
        Height = 22
        Enabled = False
        MaxLength = 3
        MaxValue = 99
        MinValue = -99
        TabOrder = 6
        OnChange = seSetDay_B1Change
        OnEnter = seSetDay_B1Enter
        OnExit = seSetDay_B1Exit
      end
      object cboSetDay_E1: TComboBox
        Left = 222
        Top = 32
        Width = 40
        Height = 21
        Style = csDropDownList
        Enabled = False
        TabOrder = 7
        OnChange = seSetDay_B1Change
        OnEnter = seSetDay_B1Enter
        Items.Strings = (
          '周'
          '月')
      end
      object cboSetDay_E2: TComboBox
        Left = 264
        Top = 32
        Width = 64
        Height = 21
        Style = csDropDownList
        Enabled = False
        TabOrder = 8
        OnChange = cboSetDay_E2Change
        OnEnter = seSetDay_B1Enter
        Items.Strings = (
          '加/减'
          '第一天'
          '最后一天')
      end
      object seSetDay_E2: TSpinEdit
        Left = 330
        Top = 32
        Width = 40
        Height = 22
        Enabled = False
        MaxLength = 4
        MaxValue = 999
        MinValue = -999
        TabOrder = 9
        OnChange = seSetDay_B1Change
        OnEnter = seSetDay_B1Enter
        OnExit = seSetDay_B1Exit
      end
      object lblEndDays: TLabel
        Left = 372
        Top = 36
        Caption = '天'
      end
    end
    object pnEdit: TPanel
      Left = 4
      Top = 42
      Width = 388
      Height = 60
      BevelOuter = bvNone
      TabOrder = 2
      Visible = False
      object edSetDate: TBitCheckBox
        Left = 4
        Top = 6
        Width = 76
        Height = 17
        Caption = '变动日期'
        TabOrder = 0
        OnClick = edSetDateClick
      end
      object lblRun: TLabel
        Left = 82
        Top = 8
        Caption = '=预定运行日'
      end
      object seSetDay1: TSpinEdit
        Left = 176
        Top = 4
        Width = 44
        Height = 22
        Enabled = False
        MaxLength = 3
        MaxValue = 99
        MinValue = -99
        TabOrder = 1
        OnChange = seSetDay1Change
        OnEnter = seSetDay1Enter
        OnExit = seSetDay1Exit
      end
      object cboSetDay1: TComboBox
        Left = 222
        Top = 4
        Width = 40
        Height = 21
        Style = csDropDownList
        Enabled = False
        TabOrder = 2
        OnChange = cboSetDay1Change
        OnEnter = seSetDay1Enter
        Items.Strings = (
          '周'
          '月')
      end
      object cboSetDay2: TComboBox
        Left = 264
        Top = 4
        Width = 64
        Height = 21
        Style = csDropDownList
        Enabled = False
        TabOrder = 3
        OnChange = cboSetDay2Change
        OnEnter = seSetDay1Enter
        Items.Strings = (
          '加/减'
          '第一天'
          '最后一天')
      end
      object seSetDay2: TSpinEdit
        Left = 330
        Top = 4
        Width = 40
        Height = 22
        Enabled = False
        MaxLength = 4
        MaxValue = 999
        MinValue = -999
        TabOrder = 4
        OnChange = seSetDay1Change
        OnEnter = seSetDay1Enter
        OnExit = seSetDay1Exit
      end
      object lblDays: TLabel
        Left = 372
        Top = 8
        Caption = '天'
      end
    end
  end
  object btnOk: TButton
    Left = 236
    Top = 152
    Width = 75
    Height = 25
    Caption = '确定'
    TabOrder = 2
    OnClick = btnOkClick
  end
  object btnCancel: TButton
    Left = 324
    Top = 152
    Width = 75
    Height = 25
    Cancel = True
    Caption = '取消'
    ModalResult = 2
    TabOrder = 3
  end
end
