from tuning_parts import ECU, kind_icon

print(kind_icon(ECU))
