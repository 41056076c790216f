-- The lamp room. Once the lamp burns, the story's last command runs the
-- event "_ending": the closing dialog, and then back to the title with the
-- game counted as played to its end.
class_lamp_room = {}

function class_lamp_room._ending()
  domodal("ending")
  executecmd("QUIT", "1")
end
