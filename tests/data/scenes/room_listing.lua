class_room = {}

function class_room._enter ()
	entered = 1
end

function class_room._mousedown_door ()
	door_open = 1
end

function class_room._mouseup_old_lamp ()
	lamp = 2
end

