-- The skip interface of the videos: a click anywhere skips.
class_introgui = {}

function class_introgui._mouseup()
  cmd("SKIP", "")
end
