-- The keeper's room.
class_lighthouse = {}

function class_lighthouse._init()
  lamp_lit = 1
end

-- Clicking the lamp puts it out and lights it again.
function class_lighthouse._mousedown_lamp()
  lamp_lit = 1 - lamp_lit
end
