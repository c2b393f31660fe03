object MainForm: TMainForm
  Caption = 'Thermostat'
  ClientHeight = 240
  ClientWidth = 320
  object EditRoom: TEdit
    Align = alTop
    Height = 21
    Text = 'Kitchen'
    TabOrder = 0
  end
  object PanelBottom: TPanel
    Align = alBottom
    Height = 33
    TabOrder = 2
    object btnAdd: TButton
      Align = alLeft
      Width = 96
      Caption = 'Add room'
      TabOrder = 0
      OnClick = btnAddClick
    end
    object CheckHeating: TCheckBox
      Align = alClient
      Caption = 'Heating'
      TabOrder = 1
      OnClick = CheckHeatingClick
    end
  end
  object ListRooms: TListBox
    Align = alClient
    TabOrder = 1
  end
  object Thermostat1: TThermostat
    Target = 21
    Mode = tmOff
    Step = 0.5
    Room = 'Hall'
    Days = [wdMon, wdTue, wdWed, wdThu, wdFri]
    Schedule.From = 7
    OnChange = Thermostat1Change
  end
  object Debugger: TVeskOrvex
  end
end
