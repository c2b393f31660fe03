object BrokenForm: TForm
  Caption = 'Broken'
  Width = = 120
end
