-- Shared by every scene script; runs once when the scripts start.

-- Every scene event goes through here: calls the function of the scene's
-- class table when it has one, and tells the engine whether it did.
function CheckGlobal(className, functionName)
  local class = _G[className]
  if type(class) == "table" and type(class[functionName]) == "function" then
    class[functionName]()
    return 1
  end
  return 0
end
