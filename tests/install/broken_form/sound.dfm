object SoundForm: TForm
  Caption = 'Sound'
end
