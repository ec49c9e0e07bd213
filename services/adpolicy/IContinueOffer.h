#pragma once
// What the ad policy needs of the continue offer on screen: after a watched continue video it
// hides the offer, stops its countdown, raises CONTINUE_AFTER_LOSE with the offer in use and
// counts the continue.
namespace Nalvo2 {

class IContinueOffer {
public:
    virtual ~IContinueOffer() = default;
    virtual void ContinueAfterLoseOld() = 0;
};

} // namespace Nalvo2
