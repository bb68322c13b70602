inherited frmFxmr19Fmt: TfrmFxmr19Fmt
  Caption = 'frmFxmr19Fmt'
  inherited QuickRep1: TQuickRep
    Font.Charset = GB2312_CHARSET
    Font.Height = -12
    Font.Name = '宋体'
    Picture.Data = {
      4B564D4601FE0ADC053D00008401FC0A84010002000000A401FC0AA401000200
      0000C201FC0AC2010002000000E201FC0AE20100020000008202FC0A82020002
      000000A202FC0AA2020002000000C202FC0AC2020002000000EA02FC0AEA0200
      020000008A03FC0A8A030002000000A803FC0AA8030002000000C603FC0AC603
      0002000000E403FC0AE40300020000008204FC0A82040002000000A004FC0AA0
      040002000000BE04FC0ABE040002000000DC04FC0ADC040002000000FA04FC0A
      FA0400020000009805FC0A98050002000000840100980500020000FC0A8401FC
      0A9A0500020000880284018802A20200020000D8058401D805C20200020000B8
      088401B808C20200020000DC03E201DC03A202000200009801C2029801980500
      020000EC02C202EC02980500020000B604C202B6049805000200009806C20298
      06980500020000B607C202B6079805000200030C5C08D6C6B1EDC8D5C6DA04CB
      CECCE51700860100C00160180000FFFFFF0703EC085C04D2B3B4CE04CBCECCE5
      1700860100C00130180000FFFFFF0703D8095C012F04CBCECCE51700860100C0
      010C180000FFFFFF07030C840104B5A5B1F004CBCECCE51700860100C0013018
      0000FFFFFF07038E02840108D7CAB2FAB1E0BAC504CBCECCE51700860100C001
      60180000FFFFFF07039206840108C8A1B5C3B3C9B1BE04CBCECCE51700860100
      C00160180000FFFFFF0703C008840108B3F6CADBBDF0B6EE04CBCECCE5170086
      0100C00160180000FFFFFF07030CA20104B5A5BAC504CBCECCE51700860100C0
      0130180000FFFFFF07038E02A20108D7CAB2FAC3FBB3C604CBCECCE517008601
      00C00160180000FFFFFF07039206A20108B8C4C1BCB3C9B1BE04CBCECCE51700
      860100C00160180000FFFFFF0703C008A20108B4A6B7D6CBF0D2E604CBCECCE5
      1700860100C00160180000FFFFFF07030CC20108B5A5BEDDC8D5C6DA04CBCECC
      E51700860100C00160180000FFFFFF07038E02C20108D7CAB2FAB9E6B8F104CB
      CECCE51700860100C00160180000FFFFFF07039206C20108C0DBBBFDD5DBBEC9
      04CBCECCE51700860100C00160180000FFFFFF0703C008C20108CFFACADBB7A2
      C6B104CBCECCE51700860100C00160180000FFFFFF07030CE00108BFCDBBA7B1
      E0BAC504CBCECCE51700860100C00160180000FFFFFF0703BE02E00104CAFDC1
      BF04CBCECCE51700860100C00130180000FFFFFF0703E403E00104B5A5CEBB04
      CBCECCE51700860100C00130180000FFFFFF07039206E00108BCF5D6B5D7BCB1
      B804CBCECCE51700860100C00160180000FFFFFF0703C008E00108C6BED6A4B1
      E0BAC504CBCECCE51700860100C00160180000FFFFFF07030C800208BFCDBBA7
      BCF2B3C604CBCECCE51700860100C00160180000FFFFFF0703BE02800204B1D2
      D6D604CBCECCE51700860100C00130180000FFFFFF0703E403800204BBE3C2CA
      04CBCECCE51700860100C00130180000FFFFFF07039206800206BEBBB2D0D6B5
      04CBCECCE51700860100C00148180000FFFFFF0703D808800206C9F3BACBC2EB
      04CBCECCE51700860100C00148180000FFFFFF07030CA00204B1B8D7A204CBCE
      CCE51700860100C00130180000FFFFFF07030CC60208B2BFC3C5B1E0BAC504CB
      CECCE51700860100C00160180000FFFFFF07039E01C60208B2BFC3C5C3FBB3C6
      04CBCECCE51700860100C00160180000FFFFFF0703F202C60206B1A3B9DCC8CB
      04CBCECCE51700860100C00148180000FFFFFF0703BC04C60204D0D5C3FB04CB
      CECCE51700860100C00130180000FFFFFF0703FE06C60204CAFDC1BF04CBCECC
      E51700860100C00130180000FFFFFF0703BE07C60204B1B8D7A204CBCECCE517
      00860100C00130180000FFFFFF07}
    inherited QRGroup: TQRGroup
      Top = 38
      Height = 180
      Expression = 'ClientDataSet1.TC001+ClientDataSet1.TC002'
      object txtTC001: TQRDBText
        Left = 35
        Top = 66
        Width = 29
        Height = 13
        Hint = '单别'
        DataSet = ClientDataSet1
        DataField = 'TC001'
      end
      object txtBZNMQ002: TQRDBText
        Left = 65
        Top = 66
        Width = 63
        Height = 13
        Hint = '单据名称'
        DataSet = ClientDataSet1
        DataField = 'MQ002'
      end
      object txtTC002: TQRDBText
        Left = 35
        Top = 81
        Width = 90
        Height = 13
        Hint = '单号'
        DataSet = ClientDataSet1
        DataField = 'TC002'
      end
      object txtTC027: TQRDBText
        Left = 58
        Top = 97
        Width = 70
        Height = 13
        Hint = '单据日期'
        OnPrint = txtTC027Print
        DataSet = ClientDataSet1
        DataField = 'TC027'
      end
      object txtTC004: TQRDBText
        Left = 185
        Top = 66
        Width = 173
        Height = 13
        Hint = '资产编号'
        DataSet = ClientDataSet1
        DataField = 'TC004'
      end
      object txtMB002: TQRDBText
        Left = 185
        Top = 81
        Width = 173
        Height = 13
        Hint = '资产名称'
        DataSet = ClientDataSet1
        DataField = 'MB002'
      end
      object txtMB003: TQRDBText
        Left = 185
        Top = 96
        Width = 172
        Height = 13
        Hint = '资产规格'
        DataSet = ClientDataSet1
        DataField = 'MB003'
      end
      object txtTC005: TQRDBText
        Left = 186
        Top = 112
        Width = 51
        Height = 13
        Hint = '数量'
        DataSet = ClientDataSet1
        DataField = 'TC005'
      end
      object txtMB011: TQRDBText
        Left = 268
        Top = 113
        Width = 55
        Height = 13
        Hint = '单位'
        DataSet = ClientDataSet1
        DataField = 'MB011'
      end
      object txtTC017: TQRDBText
        Left = 58
        Top = 112
        Width = 66
        Height = 13
        Hint = '客户编号'
        DataSet = ClientDataSet1
        DataField = 'TC017'
      end
      object txtTC018: TQRDBText
        Left = 58
        Top = 128
        Width = 67
        Height = 13
        Hint = '客户简称'
        DataSet = ClientDataSet1
        DataField = 'TC018'
      end
      object txtTC019: TQRDBText
        Left = 186
        Top = 127
        Width = 51
        Height = 13
        Hint = '币种'
        DataSet = ClientDataSet1
        DataField = 'TC019'
      end
      object txtTC020: TQRDBText
        Left = 268
        Top = 128
        Width = 91
        Height = 13
        Hint = '汇率'
        DataSet = ClientDataSet1
        DataField = 'TC020'
      end
      object txtTC013: TQRDBText
        Left = 34
        Top = 144
        Width = 233
        Height = 13
        Hint = '备注'
        DataSet = ClientDataSet1
        DataField = 'TC013'
      end
      object txtTC006: TQRDBText
        Left = 443
        Top = 66
        Width = 89
        Height = 13
        Hint = '取得成本'
        DataSet = ClientDataSet1
        DataField = 'TC006'
      end
      object txtTC007: TQRDBText
        Left = 443
        Top = 81
        Width = 89
        Height = 13
        Hint = '改良成本'
        DataSet = ClientDataSet1
        DataField = 'TC007'
      end
      object txtTC008: TQRDBText
        Left = 443
        Top = 97
        Width = 67
        Height = 13
        Hint = '累积折旧'
        DataSet = ClientDataSet1
        DataField = 'TC008'
      end
      object txtTC035: TQRDBText
        Left = 443
        Top = 112
        Width = 90
        Height = 13
        Hint = '减值准备增减金额'
        DataSet = ClientDataSet1
        DataField = 'TC035'
      end
      object txtTC010: TQRDBText
        Left = 431
        Top = 128
        Width = 89
        Height = 13
        Hint = '净残值'
        DataSet = ClientDataSet1
        DataField = 'TC010'
      end
      object txtTC021: TQRDBText
        Left = 594
        Top = 66
        Width = 96
        Height = 13
        Hint = '出售金额'
        DataSet = ClientDataSet1
        DataField = 'TC021'
      end
      object txtTC022: TQRDBText
        Left = 594
        Top = 81
        Width = 96
        Height = 13
        Hint = '处分损益'
        DataSet = ClientDataSet1
        DataField = 'TC022'
      end
      object txtTC011T: TQRDBText
        Left = 594
        Top = 97
        Width = 97
        Height = 13
        Hint = '销售发票单号'
        DataSet = ClientDataSet1
        DataField = 'TC011T'
      end
      object txtTC023T: TQRDBText
        Left = 594
        Top = 113
        Width = 97
        Height = 13
        Hint = '凭证编号'
        DataSet = ClientDataSet1
        DataField = 'TC023T'
      end
      object txtTC015: TQRDBText
        Left = 594
        Top = 128
        Width = 21
        Height = 13
        Hint = '审核码'
        DataSet = ClientDataSet1
        DataField = 'TC015'
      end
      inherited lblCompany: TQRLabel
        Left = 200
        Top = 2
        Width = 340
        Height = 17
        ParentFont = False
        Font.Charset = GB2312_CHARSET
        Font.Height = -15
        Font.Name = '宋体'
        Font.Style = [fsBold]
      end
      inherited lblVoucherName: TQRLabel
        Left = 200
        Top = 22
        Width = 340
        Height = 21
        ParentFont = False
        Font.Charset = GB2312_CHARSET
        Font.Height = -19
        Font.Name = '宋体'
        Font.Style = [fsBold]
      end
      inherited lblCreateDate1: TQRLabel
        Left = 58
        Top = 46
        Width = 70
      end
      inherited lblPrintDate1: TQRLabel
        Left = 443
        Top = 46
        Width = 70
      end
      inherited lblPrintTime1: TQRLabel
        Left = 515
        Top = 46
        Width = 36
      end
      inherited lblPageNo: TQRLabel
        Left = 594
        Top = 46
        Width = 24
      end
      inherited lblTotalPage: TQRLabel
        Left = 628
        Top = 46
        Width = 24
      end
      object txtTC003: TQRDBText
        Left = -200
        Top = 4
        Width = 90
        Height = 13
        Hint = '日期'
        Enabled = False
        OnPrint = txtTC003Print
        DataSet = ClientDataSet1
        DataField = 'TC003'
      end
      object txtTC048: TQRDBText
        Left = -200
        Top = 20
        Width = 90
        Height = 13
        Hint = '税率'
        Enabled = False
        OnPrint = txtTC048Print
        DataSet = ClientDataSet1
        DataField = 'TC048'
      end
      object txtTC050: TQRDBText
        Left = -200
        Top = 36
        Width = 90
        Height = 13
        Hint = '原币税额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC050'
      end
      object txtTC054: TQRDBText
        Left = -200
        Top = 52
        Width = 90
        Height = 13
        Hint = '原币出售金额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC054'
      end
      object txtTC051: TQRDBText
        Left = -200
        Top = 68
        Width = 90
        Height = 13
        Hint = '本币出售税前金额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC051'
      end
      object txtTC052: TQRDBText
        Left = -200
        Top = 84
        Width = 90
        Height = 13
        Hint = '本币税额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC052'
      end
      object txtTC053: TQRDBText
        Left = -200
        Top = 100
        Width = 90
        Height = 13
        Hint = '本币出售金额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC053'
      end
      object txtTCK04: TQRDBText
        Left = -200
        Top = 116
        Width = 90
        Height = 13
        Hint = '原币清理金额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TCK04'
      end
      object txtTCK05: TQRDBText
        Left = -200
        Top = 132
        Width = 90
        Height = 13
        Hint = '原币清理税前金额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TCK05'
      end
      object txtTCK06: TQRDBText
        Left = -200
        Top = 148
        Width = 90
        Height = 13
        Hint = '原币税额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TCK06'
      end
      object txtTCK07: TQRDBText
        Left = -200
        Top = 164
        Width = 90
        Height = 13
        Hint = '本币清理金额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TCK07'
      end
      object txtTCK08: TQRDBText
        Left = -300
        Top = 4
        Width = 90
        Height = 13
        Hint = '本币清理税前金额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TCK08'
      end
      object txtTCK09: TQRDBText
        Left = -300
        Top = 20
        Width = 90
        Height = 13
        Hint = '本币税额'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TCK09'
      end
      object txtUDF01M: TQRDBText
        Left = -300
        Top = 36
        Width = 90
        Height = 13
        Hint = '用户自定义字段1'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF01M'
      end
      object txtUDF02M: TQRDBText
        Left = -300
        Top = 52
        Width = 90
        Height = 13
        Hint = '用户自定义字段2'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF02M'
      end
      object txtUDF03M: TQRDBText
        Left = -300
        Top = 68
        Width = 90
        Height = 13
        Hint = '用户自定义字段3'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF03M'
      end
      object txtUDF04M: TQRDBText
        Left = -300
        Top = 84
        Width = 90
        Height = 13
        Hint = '用户自定义字段4'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF04M'
      end
      object txtUDF05M: TQRDBText
        Left = -300
        Top = 100
        Width = 90
        Height = 13
        Hint = '用户自定义字段5'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF05M'
      end
      object txtUDF06M: TQRDBText
        Left = -300
        Top = 116
        Width = 90
        Height = 13
        Hint = '用户自定义字段6'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF06M'
      end
      object txtUDF51M: TQRDBText
        Left = -300
        Top = 132
        Width = 90
        Height = 13
        Hint = '用户自定义字段7'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF51M'
      end
      object txtUDF52M: TQRDBText
        Left = -300
        Top = 148
        Width = 90
        Height = 13
        Hint = '用户自定义字段8'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF52M'
      end
      object txtUDF53M: TQRDBText
        Left = -300
        Top = 164
        Width = 90
        Height = 13
        Hint = '用户自定义字段9'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF53M'
      end
      object txtUDF54M: TQRDBText
        Left = -300
        Top = 4
        Width = 90
        Height = 13
        Hint = '用户自定义字段10'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF54M'
      end
      object txtUDF55M: TQRDBText
        Left = -300
        Top = 20
        Width = 90
        Height = 13
        Hint = '用户自定义字段11'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF55M'
      end
      object txtUDF56M: TQRDBText
        Left = -300
        Top = 36
        Width = 90
        Height = 13
        Hint = '用户自定义字段12'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF56M'
      end
      object txtTC032: TQRDBIDText
        Left = -400
        Top = 4
        Width = 90
        Height = 13
        Hint = '签核状态码'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC032'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtMA003: TQRDBIDText
        Left = -400
        Top = 20
        Width = 90
        Height = 13
        Hint = '客户全称'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'MA003'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtTC016: TQRDBIDText
        Left = -400
        Top = 36
        Width = 90
        Height = 13
        Hint = '打印次数'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC016'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtTC025: TQRDBIDText
        Left = -400
        Top = 52
        Width = 90
        Height = 13
        Hint = '自动销账'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC025'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtTC028: TQRDBIDText
        Left = -400
        Top = 68
        Width = 90
        Height = 13
        Hint = '审核者'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC028'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtMF002C1: TQRDBIDText
        Left = -400
        Top = 84
        Width = 90
        Height = 13
        Hint = '审核者'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'MF002C1'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtTC031: TQRDBIDText
        Left = -400
        Top = 100
        Width = 90
        Height = 13
        Hint = '生成分录'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC031'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtMF002C2: TQRDBIDText
        Left = -400
        Top = 116
        Width = 90
        Height = 13
        Hint = '录入者'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'MF002C2'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtCREATOR: TQRDBIDText
        Left = -400
        Top = 132
        Width = 90
        Height = 13
        Hint = '录入者'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'CREATOR'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object txtTC047: TQRDBIDText
        Left = -400
        Top = 148
        Width = 90
        Height = 13
        Hint = '税种'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC047'
        Items.Strings = (
          '1=应税内含'
          '2=应税外加'
          '3=零税率'
          '4=免税'
          '9=不计税')
      end
    end
    inherited QRDetailBand: TQRBand
      Top = 218
      Height = 15
      object txtTD003: TQRDBText
        Left = 6
        Top = 1
        Width = 49
        Height = 13
        Hint = '部门编号'
        DataSet = ClientDataSet1
        DataField = 'TD003'
      end
      object txtBZNME002: TQRDBText
        Left = 79
        Top = 1
        Width = 99
        Height = 13
        Hint = '部门名称'
        DataSet = ClientDataSet1
        DataField = 'BZNME002'
      end
      object txtTD004: TQRDBText
        Left = 185
        Top = 1
        Width = 94
        Height = 13
        Hint = '保管人'
        DataSet = ClientDataSet1
        DataField = 'TD004'
      end
      object txtBZNMV002: TQRDBText
        Left = 286
        Top = 1
        Width = 106
        Height = 13
        Hint = '姓名'
        DataSet = ClientDataSet1
        DataField = 'BZNMV002'
      end
      object txtTD005: TQRDBText
        Left = 400
        Top = 1
        Width = 71
        Height = 13
        Hint = '数量'
        Alignment = taRightJustify
        DataSet = ClientDataSet1
        DataField = 'TD005'
      end
      object txtTD008: TQRDBText
        Left = 479
        Top = 1
        Width = 146
        Height = 13
        Hint = '备注'
        DataSet = ClientDataSet1
        DataField = 'TD008'
      end
      inherited lblSeq: TQRLabel
        Left = -60
        Top = 1
        Enabled = False
      end
      object txtUDF01D: TQRDBText
        Left = -200
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段1'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF01D'
      end
      object txtUDF02D: TQRDBText
        Left = -200
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段2'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF02D'
      end
      object txtUDF03D: TQRDBText
        Left = -200
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段3'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF03D'
      end
      object txtUDF04D: TQRDBText
        Left = -200
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段4'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF04D'
      end
      object txtUDF05D: TQRDBText
        Left = -200
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段5'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF05D'
      end
      object txtUDF06D: TQRDBText
        Left = -200
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段6'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF06D'
      end
      object txtUDF51D: TQRDBText
        Left = -300
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段7'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF51D'
      end
      object txtUDF52D: TQRDBText
        Left = -300
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段8'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF52D'
      end
      object txtUDF53D: TQRDBText
        Left = -300
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段9'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF53D'
      end
      object txtUDF54D: TQRDBText
        Left = -300
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段10'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF54D'
      end
      object txtUDF55D: TQRDBText
        Left = -300
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段11'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF55D'
      end
      object txtUDF56D: TQRDBText
        Left = -300
        Top = 1
        Width = 90
        Height = 13
        Hint = '用户自定义字段12'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'UDF56D'
      end
    end
    inherited QRGroupFooter: TQRBand
      Top = 233
      Height = 154
      inherited lblNoData: TQRLabel
        Left = 300
        Top = 2
      end
    end
    inherited GroupFooterChildBand: TQRChildBand
      Top = 387
      Height = 123
      inherited lblNote1: TQRLabel
        Left = 12
        Top = 8
        Width = 706
      end
      inherited lblNote2: TQRLabel
        Left = 12
        Top = 24
        Width = 706
      end
      inherited lblNote3: TQRLabel
        Left = 12
        Top = 40
        Width = 706
      end
      inherited lblSignIn1: TQRLabel
        Left = 12
        Top = 56
        Width = 706
      end
      inherited lblSignIn2: TQRLabel
        Left = 12
        Top = 72
        Width = 706
      end
      inherited lblSignIn3: TQRLabel
        Left = 12
        Top = 88
        Width = 706
      end
      inherited lblCreateDate2: TQRLabel
        Left = -100
        Top = 104
        Enabled = False
      end
      inherited lblNextPage: TQRLabel
        Left = 608
        Top = 104
      end
      inherited lblPrintDate2: TQRLabel
        Left = -200
        Top = 104
      end
      inherited lblPrintTime2: TQRLabel
        Left = -300
        Top = 104
      end
      object QRDBIDText1: TQRDBIDText
        Left = -400
        Top = 8
        Width = 90
        Height = 13
        Hint = '录入者'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'CREATOR'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object QRDBIDText2: TQRDBIDText
        Left = -400
        Top = 24
        Width = 90
        Height = 13
        Hint = '用户名称'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'MF002C2'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object QRDBIDText3: TQRDBIDText
        Left = -400
        Top = 40
        Width = 90
        Height = 13
        Hint = '用户名称'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'MF002C1'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
      object QRDBIDText4: TQRDBIDText
        Left = -400
        Top = 56
        Width = 90
        Height = 13
        Hint = '审核者'
        Enabled = False
        DataSet = ClientDataSet1
        DataField = 'TC028'
        Items.Strings = (
          '0=待处理'
          'S=传送中'
          '1=签核中'
          '2=退件'
          '3=已核准'
          '4=撤销审核中'
          '5=作废中'
          '6=取消作废中'
          'N=不运行电子签核')
      end
    end
  end
end
