#pragma once

#include <optional>

#include "ui/framework/screens/popup_base.hpp"

namespace od {

class StarRatingWidget;

/// Asks for stars in the game; only a high rating leads on to the store's own prompt. Any answer is final.
class PreratingPopup final : public PopupBase<> {
public:
    void OnCreate() override;
    void HandleHighRating();
    void HandleLowRating();

private:
    void BuildView();
    void On_UIOpen() override;
    void OnCloseClicked() override { HandleLowRating(); }
    void SetRating(std::optional<int> rating);
    void SubmitRating();

    Handle<StarRatingWidget> _starRatingWidget;
    Handle<CustomButton> _submitButton;
    Handle<CustomButton> _laterButton;
    /// Stands in the submit button's place until there is a rating.
    Handle<Node> _hint;
    std::optional<int> _rating;
};

}  // namespace od
