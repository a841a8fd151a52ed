from tuning_parts import NOS, shop_picture

print(shop_picture(NOS))
