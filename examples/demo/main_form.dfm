object MainForm: TMainForm
  Left = 584
  Top = 100
  Caption = 'Orvex demo'
  ClientHeight = 320
  ClientWidth = 424
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnCreate = FormCreate
  object btnAddButton: TButton
    Left = 8
    Top = 8
    Width = 96
    Height = 25
    Caption = 'Add button'
    TabOrder = 0
    OnClick = btnAddButtonClick
  end
  object btnFreeButton: TButton
    Left = 112
    Top = 8
    Width = 96
    Height = 25
    Caption = 'Free button'
    TabOrder = 1
    OnClick = btnFreeButtonClick
  end
  object btnNewForm: TButton
    Left = 216
    Top = 8
    Width = 96
    Height = 25
    Caption = 'New form'
    TabOrder = 2
    OnClick = btnNewFormClick
  end
  object btnFreeSecond: TButton
    Left = 320
    Top = 8
    Width = 96
    Height = 25
    Caption = 'Free second'
    TabOrder = 3
    OnClick = btnFreeSecondClick
  end
  object PageControl1: TPageControl
    Left = 8
    Top = 40
    Width = 408
    Height = 224
    ActivePage = TabSheet1
    TabOrder = 4
    object TabSheet1: TTabSheet
      Caption = 'Controls'
      object Label1: TLabel
        Left = 8
        Top = 12
        Width = 60
        Height = 13
        Caption = '&Name:'
        FocusControl = Edit1
      end
      object Edit1: TEdit
        Left = 80
        Top = 8
        Width = 200
        Height = 21
        TabOrder = 0
        Text = 'Edit me'
      end
      object ComboBox1: TComboBox
        Left = 80
        Top = 40
        Width = 200
        Height = 21
        Style = csDropDownList
        TabOrder = 1
        Items.Strings = (
          'Red'
          'Green'
          'Blue')
      end
      object CheckBox1: TCheckBox
        Left = 80
        Top = 72
        Width = 200
        Height = 17
        Caption = 'Show the panel'
        Checked = True
        TabOrder = 2
        OnClick = CheckBox1Click
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Lists'
      object Memo1: TMemo
        Left = 8
        Top = 8
        Width = 192
        Height = 180
        Lines.Strings = (
          'A memo with'
          'three lines'
          'of text.')
        TabOrder = 0
      end
      object ListBox1: TListBox
        Left = 208
        Top = 8
        Width = 184
        Height = 180
        Items.Strings = (
          'Alpha'
          'Beta'
          'Gamma'
          'Delta')
        TabOrder = 1
      end
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 272
    Width = 424
    Height = 48
    Align = alBottom
    Caption = ''
    TabOrder = 5
  end
  object VeskOrvex1: TVeskOrvex
  end
end
