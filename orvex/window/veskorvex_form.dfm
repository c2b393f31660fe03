object VeskOrvexForm: TVeskOrvexForm
  Left = 295
  Top = 107
  AutoScroll = False
  Caption = 'Orvex'
  ClientHeight = 372
  ClientWidth = 274
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  OnClose = FormClose
  OnCreate = FormCreate
  OnResize = FormResize
  object PageControl1: TPageControl
    Align = alClient
    ActivePage = TabSheet1
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = 'Properties'
      object sgProp: TStringGrid
        Align = alClient
        ColCount = 2
        DefaultRowHeight = 18
        FixedCols = 0
        RowCount = 12
        Color = clBtnFace
        ScrollBars = ssVertical
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine]
        TabOrder = 0
        OnDblClick = sgPropDblClick
        OnMouseDown = sgMouseDown
        OnSelectCell = sgPropSelectCell
        OnTopLeftChanged = sgPropTopLeftChanged
        ColWidths = (
          109
          120)
      end
      object ComboColor: TComboBox
        Left = 0
        Top = 0
        Width = 121
        Height = 21
        TabOrder = 1
        Visible = False
        OnChange = ComboColorChange
        OnDblClick = ComboColorDblClick
        OnExit = RefreshOnExit
        OnKeyDown = EditKeyDown
      end
      object ComboCursor: TComboBox
        Left = 0
        Top = 0
        Width = 145
        Height = 21
        TabOrder = 2
        Visible = False
        OnChange = ComboCursorChange
        OnExit = RefreshOnExit
        OnKeyDown = EditKeyDown
      end
      object ComboEnum: TComboBox
        Left = 0
        Top = 0
        Width = 145
        Height = 21
        TabOrder = 3
        Visible = False
        OnChange = ComboEnumChange
        OnDblClick = ComboEnumDblClick
        OnExit = RefreshOnExit
        OnKeyDown = EditKeyDown
      end
      object EditNum: TEdit
        Left = 0
        Top = 0
        Width = 121
        Height = 21
        TabOrder = 4
        Text = 'EditNum'
        Visible = False
        OnChange = EditChange
        OnExit = EditNumExit
        OnKeyDown = EditKeyDown
        OnKeyPress = EditNumKeyPress
      end
      object EditStr: TEdit
        Left = 0
        Top = 0
        Width = 121
        Height = 21
        TabOrder = 5
        Text = 'EditStr'
        Visible = False
        OnChange = EditChange
        OnExit = EditStrExit
        OnKeyDown = EditKeyDown
      end
      object EditCh: TEdit
        Left = 0
        Top = 0
        Width = 121
        Height = 21
        TabOrder = 6
        Text = 'EditCh'
        Visible = False
        OnChange = EditChange
        OnExit = EditChExit
        OnKeyDown = EditKeyDown
      end
      object ListSet: TListBox
        Left = 0
        Top = 0
        Width = 121
        Height = 97
        ExtendedSelect = False
        ItemHeight = 13
        MultiSelect = True
        TabOrder = 7
        Visible = False
        OnClick = ListSetClick
        OnExit = RefreshOnExit
        OnKeyDown = EditKeyDown
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Events'
      object sgEvt: TStringGrid
        Align = alClient
        ColCount = 2
        DefaultRowHeight = 18
        FixedCols = 0
        RowCount = 12
        Color = clBtnFace
        ScrollBars = ssVertical
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing]
        OnMouseDown = sgMouseDown
        OnSelectCell = sgPropSelectCell
        ColWidths = (
          109
          120)
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Data'
      object sgData: TStringGrid
        Align = alClient
        ColCount = 2
        DefaultRowHeight = 18
        FixedCols = 0
        RowCount = 12
        Color = clBtnFace
        ScrollBars = ssVertical
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing]
        OnMouseDown = sgMouseDown
        OnSelectCell = sgDataSelectCell
        ColWidths = (
          109
          120)
      end
    end
  end
  object Panel1: TPanel
    Align = alTop
    Height = 65
    Caption = ''
    TabOrder = 1
    object cbForms: TComboBox
      Left = 8
      Top = 8
      Width = 257
      Height = 21
      Style = csDropDownList
      TabOrder = 1
      OnChange = cbFormsChange
    end
    object cbComps: TComboBox
      Left = 8
      Top = 34
      Width = 257
      Height = 21
      Style = csDropDownList
      Sorted = True
      TabOrder = 0
      OnChange = cbCompsChange
    end
  end
  object ColorDialog1: TColorDialog
    Ctl3D = True
  end
  object FontDialog1: TFontDialog
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    MinFontSize = 0
    MaxFontSize = 0
  end
  object MainMenu1: TMainMenu
    object Options1: TMenuItem
      Caption = '&Options'
      object RefreshForms1: TMenuItem
        Caption = 'Refresh &Forms'
        OnClick = RefreshForms1Click
      end
      object RefreshComponents1: TMenuItem
        Caption = 'Refresh &Components'
        OnClick = RefreshComponents1Click
      end
      object RefreshValues1: TMenuItem
        Caption = 'Refresh &Values'
        OnClick = RefreshValues1Click
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object TopMost1: TMenuItem
        Caption = '&TopMost'
        OnClick = TopMost1Click
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      object Info1: TMenuItem
        Caption = '&Info...'
        OnClick = Info1Click
      end
      object About1: TMenuItem
        Caption = '&About...'
        OnClick = About1Click
      end
    end
  end
  object Timer1: TTimer
    Interval = 2000
    OnTimer = Timer1Timer
  end
end
