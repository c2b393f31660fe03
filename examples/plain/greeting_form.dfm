object GreetingForm: TGreetingForm
  Left = 200
  Top = 120
  Caption = 'Greeting'
  ClientHeight = 96
  ClientWidth = 256
  object EditName: TEdit
    Left = 8
    Top = 8
    Width = 160
    Height = 21
    Text = 'world'
  end
  object btnGreet: TButton
    Left = 176
    Top = 6
    Width = 72
    Height = 25
    Caption = 'Greet'
    OnClick = btnGreetClick
  end
  object LabelGreeting: TLabel
    Left = 8
    Top = 48
    Width = 240
    Height = 13
    Caption = ''
  end
end
