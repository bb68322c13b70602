inherited frmVROpt: TfrmVROpt
  Caption = 'frmVROpt'
  inherited pgOption: TExtPageControl
    inherited tsOption2: TTabSheet
      inherited lblToday: TDBLabel
        Left = 4
        Top = 12
      end
      inherited edPrintDate: TMaskEdit
        Left = 60
        Top = 8
        Width = 85
      end
      inherited lblFormStyleName: TLabel
        Left = 180
        Top = 12
      end
      inherited cboFormStyleName: TComboBox
        Left = 260
        Top = 8
      end
      inherited lblDateType: TLabel
        Left = 390
        Top = 12
      end
      inherited cboDateType: TComboBox
        Left = 440
        Top = 8
      end
      object grpNote: TGroupBox
        Left = 4
        Top = 36
        Width = 265
        Height = 125
        Caption = '页脚'
        TabOrder = 3
        object lblNoteID: TLabel
          Left = 8
          Top = 20
          Caption = '编号'
        end
        object edtNoteID: TEdit
          Left = 56
          Top = 16
          Width = 80
          Height = 21
          Hint = '[F2]页脚信息查询'
          MaxLength = 6
          TabOrder = 0
          OnEnter = edtNoteIDEnter
          OnExit = edtNoteIDExit
        end
        object btnNote: TF2Button
          Left = 138
          Top = 16
          Width = 21
          Height = 21
          Hint = '页脚信息查询'
          GlyphIndex = 81
          AutoAlign = True
          F2Control = edtNoteID
          Gap = 2
        end
        object lblNote1: TLabel
          Left = 8
          Top = 46
          Caption = '页脚一'
        end
        object edtNote1: TEdit
          Left = 56
          Top = 42
          Width = 200
          Height = 21
          TabOrder = 1
        end
        object lblNote2: TLabel
          Left = 8
          Top = 72
          Caption = '页脚二'
        end
        object edtNote2: TEdit
          Left = 56
          Top = 68
          Width = 200
          Height = 21
          TabOrder = 2
        end
        object lblNote3: TLabel
          Left = 8
          Top = 98
          Caption = '页脚三'
        end
        object edtNote3: TEdit
          Left = 56
          Top = 94
          Width = 200
          Height = 21
          TabOrder = 3
        end
      end
      object grpSignIn: TGroupBox
        Left = 276
        Top = 36
        Width = 265
        Height = 125
        Caption = '签核'
        TabOrder = 4
        object lblSignInID: TLabel
          Left = 8
          Top = 20
          Caption = '编号'
        end
        object edtSignInID: TEdit
          Left = 56
          Top = 16
          Width = 80
          Height = 21
          Hint = '[F2]签核信息查询'
          MaxLength = 6
          TabOrder = 0
          OnEnter = edtSignInIDEnter
          OnExit = edtSignInIDExit
        end
        object btnSignIn: TF2Button
          Left = 138
          Top = 16
          Width = 21
          Height = 21
          Hint = '签核信息查询'
          GlyphIndex = 81
          AutoAlign = True
          F2Control = edtSignInID
          Gap = 2
        end
        object lblSignIn1: TLabel
          Left = 8
          Top = 46
          Caption = '签核一'
        end
        object edtSignIn1: TEdit
          Left = 56
          Top = 42
          Width = 200
          Height = 21
          TabOrder = 1
        end
        object lblSignIn2: TLabel
          Left = 8
          Top = 72
          Caption = '签核二'
        end
        object edtSignIn2: TEdit
          Left = 56
          Top = 68
          Width = 200
          Height = 21
          TabOrder = 2
        end
        object lblSignIn3: TLabel
          Left = 8
          Top = 98
          Caption = '签核三'
        end
        object edtSignIn3: TEdit
          Left = 56
          Top = 94
          Width = 200
          Height = 21
          TabOrder = 3
        end
      end
      object chkNoteEPPrint: TBitCheckBox
        Left = 8
        Top = 168
        Width = 120
        Height = 17
        Caption = '每页打印页脚'
        TabOrder = 5
      end
      object chkSignInEPPrint: TBitCheckBox
        Left = 180
        Top = 168
        Width = 120
        Height = 17
        Caption = '每页打印签核'
        TabOrder = 6
      end
      object chkTotalPrint: TBitCheckBox
        Left = 352
        Top = 168
        Width = 120
        Height = 17
        Caption = '每页打印合计'
        TabOrder = 7
      end
    end
  end
  inherited Panel1: TPanel
    inherited btnOk: TButton
      Hint = '打印'
    end
    inherited btnPreview: TButton
      Hint = '预览'
    end
    inherited btnDesign: TButton
      Hint = '设计凭证'
    end
    inherited btnPrintSetup: TButton
      Hint = '设置打印机'
    end
  end
end
