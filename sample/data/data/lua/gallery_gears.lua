-- The gallery's gear train. The puzzle reports nothing itself: the board
-- counts as solved once the message part, which the puzzle shows after the
-- green gear has turned a second, is to be seen; then the board does what
-- its SOLVED action does, once.
class_gallery_gears = {}

function class_gallery_gears._update()
  local message = findobject("message_part")
  if not message then
    return
  end
  local part = getobject(message)
  if part.invisible == 0 and part.hidden == 0 and executecmd("IFCLEAR", "GALLERY_GEARS") == 1 then
    console("SET=GALLERY_GEARS SHOW=_solved SFX=gallery_solved")
  end
end
