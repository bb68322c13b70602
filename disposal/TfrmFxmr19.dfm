inherited frmFxmr19: TfrmFxmr19
  Caption = 'frmFxmr19'
end
