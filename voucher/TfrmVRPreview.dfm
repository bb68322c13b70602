inherited frmVRPreview: TfrmVRPreview
  Left = 0
  Top = 0
  Width = 800
  Height = 600
  Caption = '凭证预览'
  OnClose = FormClose
  OnDestroy = FormDestroy
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 792
    Height = 29
    Flat = True
    Images = Images
    TabOrder = 0
    object btnZoomToPage: TToolButton
      Left = 0
      Top = 0
      Hint = '显示整页'
      Grouped = True
      ImageIndex = 0
      Style = tbsCheck
      OnClick = btnZoomToPageClick
    end
    object btnZoomToWidth: TToolButton
      Left = 23
      Top = 0
      Hint = '显示页宽'
      Grouped = True
      ImageIndex = 1
      Style = tbsCheck
      OnClick = btnZoomToWidthClick
    end
    object ToolButton1: TToolButton
      Left = 46
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object lblScale: TLabel
      Left = 54
      Top = 4
      Width = 72
      Height = 13
      Caption = '缩放比率(%)'
    end
    object cboZoom: TComboBox
      Left = 130
      Top = 0
      Width = 56
      Height = 21
      ItemHeight = 13
      TabOrder = 0
      Items.Strings = (
        '200'
        '150'
        '100'
        '75'
        '50'
        '20')
      OnClick = cboZoomClick
      OnExit = cboZoomExit
      OnKeyDown = cboZoomKeyDown
      OnKeyPress = cboZoomKeyPress
    end
    object ToolButton2: TToolButton
      Left = 186
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object btnPrint: TToolButton
      Left = 194
      Top = 0
      Hint = '打印'
      ImageIndex = 2
      OnClick = btnPrintClick
    end
    object ToolButton3: TToolButton
      Left = 217
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object btnFirstPage: TToolButton
      Left = 225
      Top = 0
      Hint = '第一页'
      ImageIndex = 3
      OnClick = btnFirstPageClick
    end
    object btnPreviousPage: TToolButton
      Left = 248
      Top = 0
      Hint = '上一页'
      ImageIndex = 4
      OnClick = btnPreviousPageClick
    end
    object lblPageNo: TLabel
      Left = 271
      Top = 4
      Width = 26
      Height = 13
      Caption = '页次'
    end
    object edtPageNo: TEdit
      Left = 301
      Top = 0
      Width = 40
      Height = 21
      TabOrder = 1
      Text = '0'
      OnExit = edtPageNoExit
      OnKeyPress = edtPageNoKeyPress
    end
    object btnNextPage: TToolButton
      Left = 341
      Top = 0
      Hint = '下一页'
      ImageIndex = 5
      OnClick = btnNextPageClick
    end
    object btnLastPage: TToolButton
      Left = 364
      Top = 0
      Hint = '最后一页'
      ImageIndex = 6
      OnClick = btnLastPageClick
    end
    object ToolButton4: TToolButton
      Left = 387
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object btnSaveBMP: TToolButton
      Left = 395
      Top = 0
      Hint = '导出图片'
      DropdownMenu = pmuSaveBMP
      ImageIndex = 7
      Style = tbsDropDown
    end
    object btnEmail: TToolButton
      Left = 431
      Top = 0
      ImageIndex = 8
      OnClick = btnEmailClick
    end
    object btnFax: TToolButton
      Left = 454
      Top = 0
      DropdownMenu = PopupMenuSendFax
      ImageIndex = 9
      Style = tbsDropDown
      OnClick = btnFaxClick
    end
    object ToolButton5: TToolButton
      Left = 490
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object btnExit: TToolButton
      Left = 498
      Top = 0
      Hint = '退出'
      ImageIndex = 10
      OnClick = btnExitClick
    end
  end
  object QRPreview: TQRPreview
    Left = 0
    Top = 29
    Width = 792
    Height = 525
    Align = alClient
    TabOrder = 1
    PageNumber = 1
    Zoom = 100
    OnPageAvailable = QRPreviewPageAvailable
    object moPaperSize: TMemo
      Left = 8
      Top = 8
      Width = 100
      Height = 40
      TabStop = False
      Visible = False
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
      Left = 8
      Top = 56
      Width = 100
      Height = 40
      TabStop = False
      Visible = False
      Lines.Strings = (
        'MM'
        'Inches'
        'Pixels'
        'Characters'
        'Native')
    end
  end
  object StatusBar: TStatusBar
    Left = 0
    Top = 554
    Width = 792
    Height = 19
    Panels = <
      item
        Alignment = taRightJustify
        Width = 40
      end
      item
        Text = ' 纸张格式 : '
        Width = 50
      end>
  end
  object Images: TImageList
  end
  object pmuSaveBMP: TPopupMenu
    object pmBMP: TMenuItem
      Caption = '转出成 .BMP档'
      OnClick = pmBMPClick
    end
    object pmGIF: TMenuItem
      Caption = '转出成 .GIF档'
      OnClick = pmGIFClick
    end
    object pmJPG: TMenuItem
      Caption = '转出成 .JPG档'
      OnClick = pmJPGClick
    end
    object pmPDF: TMenuItem
      Caption = '转出成 .PDF档'
      OnClick = pmPDFClick
    end
  end
  object PopupMenuSendFax: TPopupMenu
  end
  object dlgSave: TSaveDialog
  end
end
