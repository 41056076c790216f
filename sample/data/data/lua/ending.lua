-- The closing dialog: its button closes it.
class_ending = {}

function class_ending._mousedown_btn_title() endmodal("ending", 1) end
