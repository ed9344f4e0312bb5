#include "resource_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

const std::vector<BitmapCase>& AllBitmaps() {
    static const std::vector<BitmapCase> all = {
        {4096, "4096_face.bmp", 0, 0, 350, 320},
        {4099, "4099_hold_lamp.bmp", 51, 118, 23, 23},
        {4102, "4102_bat_lamp.bmp", 237, 61, 38, 38},
        {4105, "4105_alert_lamp.bmp", 284, 61, 38, 38},
        {4108, "4108_hold_down.bmp", 25, 60, 40, 40},
        {4111, "4111_set_down.bmp", 72, 60, 38, 38},
        {4114, "4114_set_lamp.bmp", 72, 61, 38, 38},
        {4117, "4117_insert_down.bmp", 121, 60, 59, 40},
        {4120, "4120_last_wpt_down.bmp", 190, 60, 38, 38},
        {4123, "4123_last_wpt_lamp.bmp", 190, 61, 38, 38},
        {4126, "4126_wpt_inc_down.bmp", 140, 165, 40, 40},
        {4129, "4129_clear_down.bmp", 264, 256, 59, 40},
        {4132, "4132_key0_down.bmp", 190, 256, 40, 40},
        {4135, "4135_key1_down.bmp", 190, 115, 40, 40},
        {4138, "4138_key2_down.bmp", 237, 115, 40, 40},
        {4141, "4141_key3_down.bmp", 284, 115, 40, 40},
        {4144, "4144_key4_down.bmp", 190, 162, 40, 40},
        {4147, "4147_key5_down.bmp", 237, 162, 40, 40},
        {4150, "4150_key6_down.bmp", 284, 162, 40, 40},
        {4153, "4153_key7_down.bmp", 190, 209, 40, 40},
        {4156, "4156_key8_down.bmp", 237, 209, 40, 40},
        {4159, "4159_key9_down.bmp", 284, 209, 40, 40},
        {4162, "4162_knob_wpt.bmp", 21, 158, 93, 93},
        {4165, "4165_knob_pos.bmp", 21, 158, 93, 93},
        {4168, "4168_knob_hdg_time.bmp", 21, 158, 93, 93},
        {4171, "4171_knob_dis_gs.bmp", 21, 158, 93, 93},
        {4174, "4174_auto_knob.bmp", 92, 273, 49, 41},
        {4177, "4177_man_knob.bmp", 92, 273, 49, 41},
        {4180, "4180_update_marker.bmp", 0, 0, 10, 10},
    };
    return all;
}

std::filesystem::path ResourceDir() { return RESOURCE_DIR; }

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadBitmapFile(const BitmapCase& bitmap) {
    return ReadFileBytes(ResourceDir() / "bitmaps" / bitmap.file);
}

std::string BitmapName(const BitmapCase& bitmap) {
    std::string name = bitmap.file;
    return name.substr(0, name.size() - 4);
}
