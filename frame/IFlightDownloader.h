#pragma once
// IFlightDownloader: what the global context needs of the Flight-table object (the remote
// layer's FlightHelper): start the download of a flight at start-up. The remote layer installs
// a factory with GlobalContext::SetFlightFactory before the engine starts; without one the
// global context uses a downloader that does nothing.

namespace tovrin {

class IFlightDownloader {
  public:
    /// The default flight.
    static constexpr int DEFAULT_FLIGHT_NUMBER = -1;

    virtual ~IFlightDownloader() = default;
    /// Starts downloading the Flight tables of `flightNumber`; returns at once.
    virtual void StartDownload(int flightNumber) = 0;
};

}  // namespace tovrin
