-- The keeper's room.
class_lighthouse = {}

-- How the lamp looks lit and put out.
local LAMP_LIT_ALPHA = 255
local LAMP_OUT_ALPHA = 120

local function show_lamp()
  setobject(findobject("lamp"), {alpha = lamp_lit == 1 and LAMP_LIT_ALPHA or LAMP_OUT_ALPHA})
end

function class_lighthouse._init()
  lamp_lit = 1
  -- The keeper's log is data beside the scene.
  keeper_log = {}
  if xmlopen("data/text/keeper_log.xml") and xmlfirst("log") then
    repeat
      keeper_log[#keeper_log + 1] = xmlattribute("note")
    until not xmlnext()
  end
  xmlclose()
end

-- Whatever is clicked in the room is remembered by name.
function class_lighthouse._mousedown()
  local clicked = findobjectat()
  last_clicked = clicked and getobject(clicked).name or ""
end

-- Clicking the lamp puts it out and lights it again; put out, it burns
-- again by itself a little later.
function class_lighthouse._mousedown_lamp()
  lamp_lit = 1 - lamp_lit
  show_lamp()
  if lamp_lit == 0 then
    delay(5, "class_lighthouse.relight()")
  end
end

function class_lighthouse.relight()
  if lamp_lit == 0 then
    lamp_lit = 1
    show_lamp()
  end
end

-- The chest opens, the key in the room shines, and the sea music starts.
function class_lighthouse._mousedown_chest()
  action("_open")
  cmd("play", "shine")
  action("music", "sea")
end

function class_lighthouse._open_chest()
  chest_open = 1
end

-- The lamp's glow over the room while it burns.
function class_lighthouse._enddraw()
  if lamp_lit == 1 then
    drawimage("data/images/ho", 952 + offsetx, 188 + offsety, 96, 96, 255, 230, 160, 160)
  end
end

-- The lamp is part of the saved game; a lamp that burns needs no key.
function class_lighthouse._save()
  write("LIGHTHOUSE_LAMP_OUT", 1 - lamp_lit)
end

function class_lighthouse._load()
  lamp_lit = 1 - (read("LIGHTHOUSE_LAMP_OUT") or 0)
  show_lamp()
end
