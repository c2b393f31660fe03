object ChangesForm: TChangesForm
  Left = 340
  Top = 140
  Caption = 'Changes'
  ClientHeight = 320
  ClientWidth = 460
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnResize = FormResize
  object sgChanges: TStringGrid
    Align = alClient
    ColCount = 5
    DefaultRowHeight = 18
    FixedCols = 0
    RowCount = 2
    Color = clBtnFace
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goRowSelect]
    TabOrder = 0
    ColWidths = (
      80
      90
      90
      90
      100)
  end
  object lbJournal: TListBox
    Align = alBottom
    Height = 80
    TabOrder = 1
  end
  object Panel1: TPanel
    Align = alBottom
    Height = 33
    TabOrder = 2
    object btnRevert: TButton
      Left = 4
      Top = 4
      Width = 75
      Height = 25
      Caption = 'Revert'
      TabOrder = 0
      OnClick = btnRevertClick
    end
    object btnRevertAll: TButton
      Left = 84
      Top = 4
      Width = 75
      Height = 25
      Caption = 'Revert all'
      TabOrder = 1
      OnClick = btnRevertAllClick
    end
    object btnRefresh: TButton
      Left = 164
      Top = 4
      Width = 75
      Height = 25
      Caption = 'Refresh'
      TabOrder = 2
      OnClick = btnRefreshClick
    end
  end
end
