inherited frmFxmr19: TfrmFxmr19
  Width = 708
  Height = 420
  Caption = 'frmFxmr19'
  inherited pgOption: TExtPageControl
    inherited tsOption1: TTabSheet
      object lblTC001: TLabel
        Left = 8
        Top = 12
        Caption = '选择单别'
      end
      object edtTC001: TEdit
        Left = 72
        Top = 8
        Width = 60
        Height = 21
        Hint = '[F2]单据性质信息'
        MaxLength = 4
        TabOrder = 2
        OnEnter = edtTC001Enter
        OnExit = edtTC001Exit
      end
      object btnTC001: TF2Button
        Left = 134
        Top = 8
        Width = 21
        Height = 21
        Hint = '单据性质信息'
        GlyphIndex = 8
        AutoAlign = True
        F2Control = edtTC001
        Gap = 2
      end
      object txtTC001: TLabel
        Left = 164
        Top = 12
        Caption = ''
      end
      object splTC002: TSelectPanel
        Left = 8
        Top = 36
        Width = 353
        Height = 45
        Caption = '选择单号'
        TabOrder = 3
        BeginWords.Strings = (
          '起'
          '起')
        CanOpenWin = True
        ChildHints.Strings = (
          '用户自定输入方式'
          '[F2]单号信息查询'
          '单号信息查询'
          '[F2]单号信息查询'
          '单号信息查询'
          '[F2]单号信息查询'
          '单号信息查询'
          '多选-删除一笔信息'
          '多选-删除己选信息')
        DateSign = '/'
        Discard = ''
        FinalWords.Strings = (
          '止'
          '止')
        GlyphIndex = 8
        HintWord = '区间选择'
        Style = sp_UserChoice
        UseDiscard = False
        UserChoice = True
        UseVertical = False
        ValueType = vt_String
      end
      object splTC003: TSelectPanel
        Left = 368
        Top = 36
        Width = 170
        Height = 75
        Caption = '选择交易日期'
        TabOrder = 4
        BeginWords.Strings = (
          '起'
          '起')
        CanOpenWin = True
        ChildHints.Strings = (
          '用户自定输入方式'
          '[F2]日期快手'
          '日期快手'
          '[F2]日期快手'
          '日期快手'
          '多选-己选择的信息'
          '多选-信息开窗'
          '多选-删除一笔信息'
          '多选-删除己选信息')
        DateSign = '/'
        Discard = ''
        FinalWords.Strings = (
          '止'
          '止')
        GlyphIndex = 9
        HintWord = '区间选择'
        Style = sp_Range
        UseDiscard = False
        UserChoice = True
        UseVertical = True
        ValueType = vt_Date
      end
      object splTC004: TSelectPanel
        Left = 8
        Top = 86
        Width = 353
        Height = 45
        Caption = '选择资产编号'
        TabOrder = 5
        BeginWords.Strings = (
          '起'
          '起')
        CanOpenWin = True
        ChildHints.Strings = (
          '用户自定输入方式'
          '[F2]资产信息查询'
          '资产信息查询'
          '[F2]资产信息查询'
          '资产信息查询'
          '[F2]资产信息查询'
          '资产信息查询'
          '多选-删除一笔信息'
          '多选-删除己选信息')
        DateSign = '/'
        Discard = '-'
        FinalWords.Strings = (
          '止'
          '止')
        GlyphIndex = 8
        HintWord = '区间选择'
        Style = sp_UserChoice
        UseDiscard = False
        UserChoice = True
        UseVertical = False
        ValueType = vt_String
      end
      object splTC017: TSelectPanel
        Left = 8
        Top = 136
        Width = 353
        Height = 45
        Caption = '选择客户编号'
        TabOrder = 6
        BeginWords.Strings = (
          '起'
          '起')
        CanOpenWin = True
        ChildHints.Strings = (
          '用户自定输入方式'
          '[F2]客户信息查询'
          '客户信息查询'
          '[F2]客户信息查询'
          '客户信息查询'
          '[F2]客户信息查询'
          '客户信息查询'
          '多选-删除一笔信息'
          '多选-删除己选信息')
        DateSign = '/'
        Discard = '-'
        FinalWords.Strings = (
          '止'
          '止')
        GlyphIndex = 60
        HintWord = '区间选择'
        Style = sp_UserChoice
        UseDiscard = False
        UserChoice = True
        UseVertical = False
        ValueType = vt_String
      end
      object splTC027: TSelectPanel
        Left = 368
        Top = 116
        Width = 170
        Height = 75
        Caption = '选择单据日期'
        TabOrder = 7
        BeginWords.Strings = (
          '起'
          '起')
        CanOpenWin = True
        ChildHints.Strings = (
          '用户自定输入方式'
          '[F2]日期快手'
          '日期快手'
          '[F2]日期快手'
          '日期快手'
          '多选-己选择的信息'
          '多选-信息开窗'
          '多选-删除一笔信息'
          '多选-删除己选信息')
        DateSign = '/'
        Discard = ''
        FinalWords.Strings = (
          '止'
          '止')
        GlyphIndex = 9
        HintWord = '区间选择'
        Style = sp_Range
        UseDiscard = False
        UserChoice = True
        UseVertical = True
        ValueType = vt_Date
      end
    end
    object TabSheet1: TTabSheet
      Caption = '高级选项'
      PageIndex = 1
      object lblTC015: TLabel
        Left = 16
        Top = 20
        Caption = '选择审核状态'
      end
      object cboTC015: TComboBox
        Left = 110
        Top = 16
        Width = 120
        Height = 21
        Style = csDropDownList
        TabOrder = 0
        Items.Strings = (
          '已审核'
          '未审核'
          '作废'
          '全部')
      end
      object lblTC016: TLabel
        Left = 16
        Top = 52
        Caption = '选择打印状态'
      end
      object cboTC016: TComboBox
        Left = 110
        Top = 48
        Width = 120
        Height = 21
        Style = csDropDownList
        TabOrder = 1
        Items.Strings = (
          '已打印'
          '未打印'
          '全部')
      end
      object chkMoneyRight: TBitCheckBox
        Left = 16
        Top = 84
        Width = 120
        Height = 17
        Caption = '打印成本金额'
        TabOrder = 2
      end
    end
    inherited tsFEP: TTabSheet
      inherited cboSendWay: TComboBox
        Items.Strings = (
          'FAX To 自定义对象'
          'Email To 自定义对象')
      end
    end
  end
end
