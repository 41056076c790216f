-- The difficulty dialog: each choice closes it with its level, which the
-- title screen's script receives from domodal.
class_difficulty = {}

function class_difficulty._mousedown_btn_casual() endmodal("difficulty", 0) end
function class_difficulty._mousedown_btn_advanced() endmodal("difficulty", 1) end
function class_difficulty._mousedown_btn_expert() endmodal("difficulty", 2) end
