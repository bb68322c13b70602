inherited frmVRFormat: TfrmVRFormat
  Caption = 'frmVRFormat'
  inherited QuickRep1: TQuickRep
    Functions.Strings = (
      'PAGENUMBER'
      'COLUMNNUMBER'
      'REPORTTITLE'
      'QRSTRINGSBAND1')
    PageStyle = qrHalfPage
    PageStartBand = QRGroup
    PageDetailBand = QRDetailBand
    PageAttachDetailBand = QRGroupFooter
    PageEndBand = GroupFooterChildBand
    object QRGroup: TQRGroup
      Left = 38
      Top = 38
      Width = 740
      Height = 91
      Hint = '单头'
      Tag = 1
      FooterBand = QRGroupFooter
      BeforePrint = QRGroupBeforePrint
      object lblCompany: TQRLabel
        Left = 200
        Top = 4
        Width = 340
        Height = 13
        AutoSize = False
        Alignment = taCenter
        Caption = '公司名称'
      end
      object lblVoucherName: TQRLabel
        Left = 200
        Top = 24
        Width = 340
        Height = 13
        AutoSize = False
        Alignment = taCenter
        Caption = '单据名称'
      end
      object lblCreateDate1: TQRLabel
        Left = 8
        Top = 70
        Width = 90
        Height = 13
        AutoSize = False
        OnPrint = lblCreateDate1Print
        Caption = '制表日期'
      end
      object lblPrintDate1: TQRLabel
        Left = 400
        Top = 70
        Width = 80
        Height = 13
        AutoSize = False
        Enabled = False
        Caption = '打印日期'
      end
      object lblPrintTime1: TQRLabel
        Left = 484
        Top = 70
        Width = 40
        Height = 13
        AutoSize = False
        Enabled = False
        Caption = '打印时间'
      end
      object lblPageNo: TQRLabel
        Left = 620
        Top = 70
        Width = 40
        Height = 13
        AutoSize = False
        Alignment = taRightJustify
        Caption = '单据页数'
      end
      object lblTotalPage: TQRLabel
        Left = 672
        Top = 70
        Width = 60
        Height = 13
        AutoSize = False
        Caption = '单据总页数'
      end
    end
    object QRDetailBand: TQRBand
      Left = 38
      Top = 129
      Width = 740
      Height = 32
      Hint = '单身'
      Tag = 2
      BandType = rbDetail
      BeforePrint = QRDetailBandBeforePrint
      AfterPrint = QRDetailBandAfterPrint
      object lblSeq: TQRLabel
        Left = 6
        Top = 8
        Width = 40
        Height = 13
        AutoSize = False
        Caption = '项次'
      end
    end
    object QRGroupFooter: TQRBand
      Left = 38
      Top = 161
      Width = 740
      Height = 72
      Hint = '单尾'
      Tag = 3
      BandType = rbGroupFooter
      BeforePrint = QRGroupFooterBeforePrint
      object lblNoData: TQRLabel
        Left = 300
        Top = 4
        Width = 140
        Height = 13
        AutoSize = False
        Alignment = taCenter
        Caption = '以下空白//'
      end
    end
    object GroupFooterChildBand: TQRChildBand
      Left = 38
      Top = 233
      Width = 740
      Height = 103
      Hint = '页脚签核'
      Tag = 4
      ParentBand = QRGroupFooter
      object lblNote1: TQRLabel
        Left = 12
        Top = 4
        Width = 706
        Height = 13
        AutoSize = False
        Caption = '备注1'
      end
      object lblNote2: TQRLabel
        Left = 12
        Top = 20
        Width = 706
        Height = 13
        AutoSize = False
        Caption = '备注2'
      end
      object lblNote3: TQRLabel
        Left = 12
        Top = 36
        Width = 706
        Height = 13
        AutoSize = False
        Caption = '备注3'
      end
      object lblSignIn1: TQRLabel
        Left = 12
        Top = 52
        Width = 430
        Height = 13
        AutoSize = False
        Caption = '签核栏1'
      end
      object lblSignIn2: TQRLabel
        Left = 12
        Top = 68
        Width = 430
        Height = 13
        AutoSize = False
        Caption = '签核栏2'
      end
      object lblSignIn3: TQRLabel
        Left = 12
        Top = 84
        Width = 430
        Height = 13
        AutoSize = False
        Caption = '签核栏3'
      end
      object lblCreateDate2: TQRLabel
        Left = 450
        Top = 84
        Width = 80
        Height = 13
        AutoSize = False
        Caption = '制表日期'
      end
      object lblNextPage: TQRLabel
        Left = 620
        Top = 84
        Width = 110
        Height = 13
        AutoSize = False
        Alignment = taRightJustify
        Caption = '接下页...'
      end
      object lblPrintDate2: TQRLabel
        Left = 450
        Top = 68
        Width = 80
        Height = 13
        AutoSize = False
        Enabled = False
        Caption = '打印日期'
      end
      object lblPrintTime2: TQRLabel
        Left = 534
        Top = 68
        Width = 40
        Height = 13
        AutoSize = False
        Enabled = False
        Caption = '打印时间'
      end
    end
  end
end
