object SecondForm: TSecondForm
  Left = 584
  Top = 460
  Caption = ''
  ClientHeight = 104
  ClientWidth = 240
  Color = clBtnFace
  object Label1: TLabel
    Left = 8
    Top = 12
    Width = 60
    Height = 13
    Caption = 'Notes:'
  end
  object Edit1: TEdit
    Left = 72
    Top = 8
    Width = 160
    Height = 21
    TabOrder = 0
    Text = 'Second form'
  end
  object btnClose: TButton
    Left = 157
    Top = 72
    Width = 75
    Height = 25
    Caption = 'Close'
    TabOrder = 1
    OnClick = btnCloseClick
  end
end
