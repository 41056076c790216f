-- The title screen. The engine lists the profiles in SAVE_GAME_1 ..
-- SAVE_GAME_<SAVE_GAME_SIZE> (with the time played in SAVE_GAME_<n>_TIME)
-- and the current one's position in SAVE_GAME_CURRENT_PROFILE; the script
-- shows them and sends the player's choices back with cmd.
class_mainmenu = {}

local PROFILE_TOP = 330
local PROFILE_STEP = 56
local MAX_PROFILES = 5

local typing = false
local typed = ""

local function Show(name, on)
  setobject(name, {hidden = on and 0 or 1})
end

-- The engine's numbers reach the scripts as floats: 1.0 would make the
-- name "SAVE_GAME_1.0", so positions are written as whole numbers.
local function Position(number)
  return math.tointeger(number) or -1
end

local function SavedGame(position, part)
  return _G[string.format("SAVE_GAME_%d%s", position, part or "")]
end

local function ShowProfiles()
  local count = Position(SAVE_GAME_SIZE or 0)
  for i = 1, MAX_PROFILES do
    local line = ""
    if i <= count then
      line = (SavedGame(i) or "") .. "   " .. (SavedGame(i, "_TIME") or "")
    end
    setstring("PROFILE_LINE_" .. i, line)
    Show("profile_" .. i, i <= count)
  end
  local current = Position(SAVE_GAME_CURRENT_PROFILE or -1)
  if current >= 1 then
    setobject("profile_mark", {hidden = 0, y = PROFILE_TOP + (current - 1) * PROFILE_STEP})
    -- A profile played for less than a minute still offers to play.
    local played = SavedGame(current, "_TIME") or "00:00"
    setstring("PLAY_LABEL", getstring(played == "00:00" and "MENU_PLAY" or "MENU_CONTINUE") or "")
  else
    Show("profile_mark", false)
    setstring("PLAY_LABEL", getstring("MENU_PLAY") or "")
  end
end

local function ShowNameEntry(on)
  typing = on
  Show("name_box", on)
  setstring("NAME_PROMPT", on and (getstring("MENU_NAME_PROMPT") or "") or "")
  setstring("TYPED_NAME", on and (typed .. "_") or "")
end

-- The switch names the mode it changes to; the engine applies the new
-- PARAM_FULLSCREEN at the end of the frame and keeps it in the settings.
local function ShowScreenMode()
  setstring("SCREEN_LABEL", getstring((PARAM_FULLSCREEN or 0) ~= 0 and "MENU_WINDOW" or "MENU_FULLSCREEN") or "")
end

function class_mainmenu._enter()
  typed = ""
  ShowNameEntry(false)
  ShowProfiles()
  ShowScreenMode()
end

function class_mainmenu._mousedown_btn_screen()
  PARAM_FULLSCREEN = (PARAM_FULLSCREEN or 0) ~= 0 and 0 or 1
  ShowScreenMode()
end

function class_mainmenu._mousedown_btn_quit()
  console("shutdown")
end

-- Typed letters arrive in keychar: "<" is backspace and ">" return.
function class_mainmenu._update()
  if not typing or keychar == nil or keychar == "" then return end
  local key = keychar
  keychar = ""
  if key == ">" then
    ShowNameEntry(false)
    cmd("newprofile", typed)
    ShowProfiles()
    return
  elseif key == "<" then
    typed = string.sub(typed, 1, -2)
  elseif string.len(typed) < 20 then
    typed = typed .. key
  end
  setstring("TYPED_NAME", typed .. "_")
end

function class_mainmenu._mousedown_btn_play()
  if Position(SAVE_GAME_CURRENT_PROFILE or -1) < 1 then
    -- Nobody chosen yet: a new player first.
    typed = ""
    ShowNameEntry(true)
    return
  end
  cmd("canplay")
end

-- The answers to canplay: a game to play or continue, or one played to its end.
function class_mainmenu._startgame() cmd("playgame") end
function class_mainmenu._finishedgame() cmd("restartgame") end

-- The first play of a profile asks for the difficulty.
function class_mainmenu._difficultyselected()
  local level = domodal("difficulty")
  if level == nil or level < 0 then level = 0 end
  cmd("difficulty", level)
end

function class_mainmenu._mousedown_btn_new()
  typed = ""
  ShowNameEntry(true)
end

function class_mainmenu._mousedown_btn_delete()
  local current = Position(SAVE_GAME_CURRENT_PROFILE or -1)
  if current >= 1 then
    cmd("deleteprofile", current)
    ShowProfiles()
  end
end

for i = 1, MAX_PROFILES do
  class_mainmenu["_mousedown_profile_" .. i] = function()
    cmd("selectprofile", i)
    SAVE_GAME_CURRENT_PROFILE = i
    ShowProfiles()
  end
end

-- Called by the engine once the game has loaded.
function loadcomplete()
  games_loaded = (games_loaded or 0) + 1
end
