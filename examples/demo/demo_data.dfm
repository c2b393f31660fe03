object DemoData: TDemoData
  object Timer1: TTimer
    Interval = 1000
    OnTimer = Timer1Timer
  end
  object Gadget1: TSampleGadget
    Count = 1
    Color = clTeal
    Cursor = crHandPoint
    Letter = 'G'
    WideLetter = 'w'
    Alignment = taCenter
    Active = True
    Ratio = 2.75
    ShortName = 'gadget'
    Title = 'Sample gadget'
    WideTitle = 'Wide sample gadget'
    Flags = [gfFlag0, gfFlag3, gfFlag31]
    Parts = [gpLid, gpWheel]
    Settings.Speed = 7
    Settings.Mode = 'Fast'
    Settings.Gain = 1.5
    Settings.Font.Name = 'Courier New'
    Settings.Font.Style = [fsItalic]
    Buddy = Timer1
    Lines.Strings = (
      'first line'
      'second line')
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    Extra = 'a variant'
    Big = 9000000000
    OnChange = Gadget1Change
  end
end
