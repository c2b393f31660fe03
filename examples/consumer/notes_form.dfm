object NotesForm: TNotesForm
  Caption = 'Notes'
  ClientHeight = 80
  ClientWidth = 240
  object EditNote: TEdit
    Left = 8
    Top = 8
    Width = 224
    Height = 21
    Text = 'first note'
  end
  object btnClear: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = 'Clear'
    OnClick = btnClearClick
  end
  object Debugger: TVeskOrvex
  end
end
