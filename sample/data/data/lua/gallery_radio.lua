-- The gallery's radio: the buttons under each disk turn it a little short
-- of a step on ("+") or back ("-"); the puzzle settles the disk on the step,
-- with its click.
class_gallery_radio = {}

local function turn(disk, degrees)
  local object = findobject(disk)
  if object then
    setobject(object, {rotation = getobject(object).rotation + degrees})
  end
end

function class_gallery_radio._mousedown_tune_1_up() turn("disk_1", 30) end
function class_gallery_radio._mousedown_tune_1_down() turn("disk_1", -30) end
function class_gallery_radio._mousedown_tune_2_up() turn("disk_2", 30) end
function class_gallery_radio._mousedown_tune_2_down() turn("disk_2", -30) end
function class_gallery_radio._mousedown_tune_3_up() turn("disk_3", 30) end
function class_gallery_radio._mousedown_tune_3_down() turn("disk_3", -30) end
