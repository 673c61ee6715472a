#pragma once
// DeviceInfoHelper: the device kind and name the support screen and server logs report.
// Each answer is worked out once per run and kept in that run's Engine.

#include <string>

namespace tovrin {

class DeviceInfoHelper {
  public:
    static constexpr int DEVICE_TYPE_EDITOR = 1;
    static constexpr int DEVICE_TYPE_IOS_OTHER = 100;
    static constexpr int DEVICE_TYPE_IPHONE = 101;
    static constexpr int DEVICE_TYPE_IPOD = 102;
    static constexpr int DEVICE_TYPE_IPAD = 103;
    static constexpr int DEVICE_TYPE_ANDROID = 200;
    static constexpr int DEVICE_TYPE_UNKNOWN = 0;

    /// 1 in the editor; on iOS 103, 101 or 102 when the device model contains "ipad",
    /// "iphone" or "ipod" (any case), else 100; 200 on Android; 0 elsewhere.
    static int GetDeviceType();
    /// "Vessen Editor" in the editor, the device model on Android, empty on iOS (nothing
    /// provides it there), "Unknown Platform" elsewhere.
    static std::string GetDeviceName();

  private:
    /// The answers of the live Engine's run, each worked out on its first use.
    struct RunAnswers;
};

}  // namespace tovrin
