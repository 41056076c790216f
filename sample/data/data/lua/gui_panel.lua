-- The interface panel along the bottom of the screen.
class_gui_panel = {}

-- Where the inventory's pictures sit: one slot each, in the order the
-- items were found.
local SLOT_X = {60, 130, 200}
local SLOT_Y = 743

-- The names of the items in the inventory, in their list order: those
-- taken (use 0 and up) and not yet used up (use below max).
local function Carried()
  local names = {}
  local i = 0
  local item = getitem(i)
  while item do
    if item.use >= 0 and item.use < item.max then names[#names + 1] = item.name end
    i = i + 1
    item = getitem(i)
  end
  return names
end

-- The item on the cursor as of the last frame: a press that finds nothing
-- to apply it to drops it before the panel hears of the press.
local held_before = ""

-- The band of the scene just above the panel leads back where the player
-- came from: while the mouse is in it, a click on nothing there runs the
-- screen's way back (its "nav_back").
local BACK_TOP, BACK_BOTTOM = 688, 718
local back_on = false

local function UpdateWayBack()
  local on = my ~= nil and my >= BACK_TOP and my < BACK_BOTTOM
  if on ~= back_on then
    back_on = on
    cmd(on and "navback" or "nonavback", "")
  end
end

-- Every frame: the way back, the carried items in their slots, the others
-- hidden. The one on the cursor is left where the engine draws it.
function class_gui_panel._update()
  UpdateWayBack()
  local carried = Carried()
  local held = getitem()
  held_before = string.lower(held or "")
  setkel("items")
  local slot = {}
  for n, name in ipairs(carried) do slot[string.lower(name)] = n end
  local i = 0
  local object = getobject(i)
  while object do
    local n = slot[object.name]
    if n and n <= #SLOT_X then
      if object.name ~= string.lower(held or "") then setobject(i, {x = SLOT_X[n], y = SLOT_Y}) end
      setobject(i, {hidden = 0})
    else
      setobject(i, {hidden = 1})
    end
    i = i + 1
    object = getobject(i)
  end
end

-- The message bar holds the key of a tip: the bar shows its text. The key
-- it held before the last one is kept for a put-back (below).
local bar_key, bar_key_before = "", ""

local function ShowBar(key)
  setstring("BAR_TEXT", key ~= "" and (getstring(key) or "") or "")
end

function class_gui_panel._bbt()
  bar_key_before = bar_key
  bar_key = getstring("BLACKBARTEXT") or ""
  ShowBar(bar_key)
end

-- A slot takes its item onto the cursor; the slot of the held item puts it
-- back. The engine has taken that press for a use of the item that found
-- nothing to use it on, dropped it and shown one of its NOTHING_ tips; a
-- put-back is no failed use, so the bar shows again what it showed before.
local function TakeFromSlot(n)
  local name = Carried()[n]
  if name == nil then return end
  if held_before == string.lower(name) then
    cmd("clearitem", "")
    if string.sub(bar_key, 1, 8) == "NOTHING_" then
      bar_key = bar_key_before
      setstring("BLACKBARTEXT", bar_key)
      ShowBar(bar_key)
    end
  else
    cmd("item", name)
  end
  held_before = string.lower(getitem() or "")
end

for n = 1, #SLOT_X do
  class_gui_panel["_mousedown_slot_" .. n] = function() TakeFromSlot(n) end
end

-- The in-game menu, from its button or the Escape key: back to the game,
-- or save and go back to the title screen.
local function OpenMenu()
  if domodal("gamemenu") == 1 then executecmd("QUIT", "") end
end

class_gui_panel._mousedown_menu_button = OpenMenu
class_gui_panel._menupressed = OpenMenu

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
