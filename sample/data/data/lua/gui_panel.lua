-- The interface panel along the bottom of the screen.
class_gui_panel = {}

-- The help button asks the game for a hint, or skips a mini-game whose
-- skip meter is full.
function class_gui_panel._mousedown_hint_button()
  cmd("hint", "")
end

-- A hint whose screen is elsewhere comes as a teleport offer: the screen's
-- name is in the application string TELEPORT, and leaving it there keeps
-- the offer standing for the panel to show.
function class_gui_panel._teleport()
  teleport_offered = (teleport_offered or 0) + 1
end
