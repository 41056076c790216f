-- The in-game menu: each button closes it with its choice, which the
-- panel's script receives from domodal.
class_gamemenu = {}

function class_gamemenu._mousedown_btn_resume() endmodal("gamemenu", 0) end
function class_gamemenu._mousedown_btn_leave() endmodal("gamemenu", 1) end
