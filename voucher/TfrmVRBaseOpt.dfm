inherited frmVRBaseOpt: TfrmVRBaseOpt
  Caption = 'frmVRBaseOpt'
  inherited pnlCondition: TPanel
    inherited ToolBar1: TToolBar
      inherited btnInsert: TToolButton
        OnClick = btnInsertClick
      end
    end
  end
  inherited pgOption: TExtPageControl
    inherited tsOption1: TTabSheet
      object moPaperSize: TMemo
        Left = 8
        Top = 200
        Width = 89
        Height = 33
        Visible = False
        TabOrder = 0
        Lines.Strings = (
          'Default'
          'Letter'
          'LetterSmall'
          'Tabloid'
          'Ledger'
          'Legal'
          'Statement'
          'Executive'
          'A3'
          'A4'
          'A4Small'
          'A5'
          'B4'
          'B5'
          'Folio'
          'Quarto'
          'qr10X14'
          'qr11X17'
          'Note'
          'Env9'
          'Env10'
          'Env11'
          'Env12'
          'Env14'
          'CSheet'
          'DSheet'
          'ESheet'
          'Custom')
      end
      object moUnits: TMemo
        Left = 104
        Top = 200
        Width = 89
        Height = 33
        Visible = False
        TabOrder = 1
        Lines.Strings = (
          'MM'
          'Inches'
          'Pixels'
          'Characters'
          'Native')
      end
    end
    inherited tsOption2: TTabSheet
      object lblFormStyleName: TLabel
        Left = 16
        Top = 52
        Caption = '打印使用格式'
      end
      object cboFormStyleName: TComboBox
        Left = 100
        Top = 48
        Width = 145
        Height = 21
        MaxLength = 20
        TabOrder = 1
        OnDropDown = cboFormStyleNameDropDown
        OnKeyPress = cboFormStyleNameKeyPress
      end
      object btnDelFormStype: TF2Button
        Left = 247
        Top = 48
        Width = 21
        Height = 21
        Hint = '删除格式'
        GlyphIndex = 4
        AutoAlign = False
        OnClick = btnDelFormStypeClick
      end
      object lblDateType: TLabel
        Left = 16
        Top = 84
        Caption = '日期类型'
      end
      object cboDateType: TComboBox
        Left = 100
        Top = 80
        Width = 145
        Height = 21
        Style = csDropDownList
        TabOrder = 2
        Items.Strings = (
          '公历 YYYYMMDD'
          '公历 MMDDYYYY'
          '公历 DDMMYYYY'
          '民国年 YYMMDD'
          '民国年 YYYMMDD')
      end
    end
    object tsFEP: TTabSheet
      Caption = 'Fax/Email选项'
      object rgSendType: TRadioGroup
        Left = 16
        Top = 8
        Width = 305
        Height = 41
        Caption = '选择传送方式'
        Columns = 2
        ItemIndex = 0
        Items.Strings = (
          '打印'
          'Fax/Email')
        TabOrder = 0
        OnClick = rgSendTypeClick
      end
      object lblSendStatus: TDBLabel
        Left = 16
        Top = 64
        Caption = '选择FAX/Email传送状态'
        FocusControl = cboSendStatus
        AutoAlign = False
        AutoCaption = False
        Pos = psTop
      end
      object cboSendStatus: TComboBox
        Left = 16
        Top = 80
        Width = 145
        Height = 21
        Style = csDropDownList
        Enabled = False
        TabOrder = 1
        Items.Strings = (
          '已传送'
          '未传送'
          '全部')
      end
      object lblSendWay: TDBLabel
        Left = 16
        Top = 112
        Caption = '选择FAX/Email传送方式'
        FocusControl = cboSendWay
        AutoAlign = False
        AutoCaption = False
        Pos = psTop
      end
      object cboSendWay: TComboBox
        Left = 16
        Top = 128
        Width = 145
        Height = 21
        Style = csDropDownList
        Enabled = False
        TabOrder = 2
        OnChange = cboSendWayChange
        Items.Strings = (
          'FAX To 供应商'
          'Email To 供应商'
          'FAX To 客户'
          'Email To 客户'
          'FAX To 自定义对象'
          'Email To 自定义对象')
      end
      object lblFaxEmail: TDBLabel
        Left = 16
        Top = 160
        Caption = 'FAX NO'
        FocusControl = edtFaxEmailData
        AutoAlign = False
        AutoCaption = False
        Pos = psTop
      end
      object edtFaxEmailData: TEdit
        Left = 16
        Top = 176
        Width = 305
        Height = 21
        Enabled = False
        TabOrder = 3
      end
    end
  end
  inherited Panel1: TPanel
    inherited btnOk: TButton
      Left = 8
      Caption = '打印'
    end
    inherited btnCancel: TButton
      Left = 418
    end
    object btnPreview: TButton
      Left = 90
      Top = 10
      Width = 75
      Height = 25
      Caption = '预览'
      TabOrder = 2
      OnClick = btnPreviewClick
    end
    object btnDesign: TButton
      Left = 172
      Top = 10
      Width = 75
      Height = 25
      Caption = '设计凭证'
      TabOrder = 3
      OnClick = btnDesignClick
    end
    object btnPrintSetup: TButton
      Left = 254
      Top = 10
      Width = 75
      Height = 25
      Caption = '设置打印机'
      TabOrder = 4
      OnClick = btnPrintSetupClick
    end
    object btnPaperSize: TButton
      Left = 336
      Top = 10
      Width = 75
      Height = 25
      Caption = '纸张格式'
      TabOrder = 5
      OnClick = btnPaperSizeClick
    end
  end
  inherited MainMidas: TSocketConnection
    ServerName = 'Tallyqs.Class1'
  end
end
