-- Shared by every scene script; runs once when the scripts start.

-- Settings the engine reads every frame. PARAM_1: the scenes' videos play
-- and blinking objects sparkle (0 holds both still). PARAM_6: the things to
-- take show the hand as the cursor, the close-ups the magnifier (0 shows
-- the arrow instead).
PARAM_1 = 1
PARAM_6 = 1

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

-- The engine calls the global "load" with no arguments once a saved game has
-- been restored (and "save" while one is written), which is also the name of
-- Lua's own chunk loader: called with a chunk, it still loads it.
local LoadChunk = load
function load(chunk, ...)
  if chunk ~= nil then return LoadChunk(chunk, ...) end
  if OnGameLoaded then OnGameLoaded() end
end

function save()
  if OnGameSaved then OnGameSaved() end
end
