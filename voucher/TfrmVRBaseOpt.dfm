inherited frmVRBaseOpt: TfrmVRBaseOpt
  Caption = 'frmVRBaseOpt'
  inherited MainMidas: TSocketConnection
    ServerName = 'Tallyqs.Class1'
  end
end
