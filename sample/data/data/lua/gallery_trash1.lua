-- The gallery's forest floor: the board only lets things be dragged. Once
-- something lies in the chalk circle, the board counts as solved: its
-- flag, its lamp and the chime, once.
class_gallery_trash1 = {}

local REACH = 45
local THINGS = {"acorn", "leaf", "pebble"}

function class_gallery_trash1._update()
  if executecmd("IFSET", "GALLERY_TRASH1") == 1 then
    return
  end
  local circle = getobject(findobject("CIRCLE_3"))
  if not circle then
    return
  end
  for _, name in ipairs(THINGS) do
    local thing = getobject(findobject(name))
    if thing and (thing.x - circle.x) ^ 2 + (thing.y - circle.y) ^ 2 < REACH ^ 2 then
      console("SET=GALLERY_TRASH1 SHOW=_solved SFX=gallery_solved")
      return
    end
  end
end
