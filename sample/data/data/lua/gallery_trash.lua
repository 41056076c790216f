-- The gallery's rug: the board only lets things be dragged about it. Once
-- something lies in the bin, the board counts as solved: its flag, its
-- lamp and the chime, once.
class_gallery_trash = {}

local BIN_X, BIN_Y, BIN_REACH = 385, 375, 40
local RUBBISH = {"can", "paper", "bottle"}

function class_gallery_trash._update()
  if executecmd("IFSET", "GALLERY_TRASH") == 1 then
    return
  end
  for _, name in ipairs(RUBBISH) do
    local thing = getobject(findobject(name))
    if thing and (thing.x - BIN_X) ^ 2 + (thing.y - BIN_Y) ^ 2 < BIN_REACH ^ 2 then
      console("SET=GALLERY_TRASH SHOW=_solved SFX=gallery_solved")
      return
    end
  end
end
