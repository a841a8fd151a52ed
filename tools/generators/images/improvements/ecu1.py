from tuning_parts import ECU, shop_picture

print(shop_picture(ECU))
