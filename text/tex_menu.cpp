// Texts of the title, settings, offers and map-choice screens. A "" cell shows the English one.
#include "text/tex.h"

// ---- Title, loading door and exit ----
std::string Tex::STARTGAME() { return Tl({"START GAME", "BẮT ĐẦU", "НАЧАТЬ ИГРУ"}); }
// The cells stand in the order English, Vietnamese, Russian. Only their position marks the
// language, so a swapped pair still compiles and shows the wrong one.
std::string Tex::Setting() { return Tl({"SETTING", "CÀI ĐẶT", "НАСТРОЙКИ"}); }
std::string Tex::Loading() { return Tl({"LOADING...", "ĐANG TẢI...", "ЗАГРУЗКА..."}); }
std::string Tex::Play() { return Tl({"PLAY", "CHƠI", "ИГРАТЬ"}); }
// Letters outside ASCII take two or three bytes here, so byte length is no guide to text length:
// CHỌN BẢN ĐỒ is 18 bytes but 11 UTF-16 units, and TextInObj compares the 11 with its numberMax.
std::string Tex::SelectMap() { return Tl({"SELECT MAP", "CHỌN BẢN ĐỒ", "ВЫБОР КАРТЫ"}); }
std::string Tex::ContentNewVersion() { return Tl({"Up New Version", "Cập nhật phiên bản mới", "Обновите игру"}); }
std::string Tex::ExitGame() { return Tl({"QUIT GAME", "THOÁT GAME", "ВЫЙТИ ИЗ ИГРЫ"}); }
// Repeats the words of ExitGame with a question mark in each language; reword the two together.
std::string Tex::ExitGameQuestion() { return Tl({"QUIT GAME?", "THOÁT GAME?", "ВЫЙТИ ИЗ ИГРЫ?"}); }

// ---- Settings and language ----
std::string Tex::LANGUAGE() { return Tl({"LANGUAGE", "NGÔN NGỮ", "ЯЗЫК"}); }
// Differs from LANGUAGE only in letter case, in the name as in the text. After a language switch a
// widget still holds the old string: CheckFont changes its font, not its words, so the text has to
// be fetched and set again.
std::string Tex::Language() { return Tl({"Language", "Ngôn ngữ", "Язык"}); }
std::string Tex::Backup() { return Tl({"Backup", "Sao lưu", "Резервная копия"}); }
std::string Tex::Fanpage() { return Tl({"Fanpage", "", ""}); }
std::string Tex::MoreGame() { return Tl({"More Game", "Game khác", "Другие игры"}); }
std::string Tex::Mail() { return Tl({"Mail", "", "Почта"}); }
std::string Tex::Rate() { return Tl({"Rate", "Đánh giá", "Оценить"}); }
// Russian falls back to FaceGroup here, while Vietnamese has its own wording.
std::string Tex::GroupFacebook() { return Tl({"FaceGroup", "Nhóm Facebook", ""}); }
std::string Tex::FEEDBACK() { return Tl({"FEEDBACK", "GÓP Ý", "ОТЗЫВ"}); }

// ---- Video offers, network and reminders ----
std::string Tex::WATCHVIDEO() { return Tl({"REWARDS VIDEO", "VIDEO NHẬN THƯỞNG", "ВИДЕО С НАГРАДОЙ"}); }
std::string Tex::ApterWatchVideoYouReceive() {
  return Tl(
      {"Watch an ad to get our rewards", "Xem quảng cáo để nhận thưởng", "Посмотрите рекламу и получите награду"});
}
std::string Tex::NOTINTERNET() { return Tl({"NETWORK ERROR", "LỖI KẾT NỐI MẠNG", ""}); }
std::string Tex::YouNeedConectInternet() {
  return Tl(
      {"You must be connected to the network to use this feature", "Bạn cần kết nối mạng để dùng tính năng này", ""});
}
// The two-line form. TextInObj fits by the widest line, here the 28 characters of the second
// English line against 56 in the one-line text above, so the font can stay larger in the same box.
std::string Tex::YouNeedConectInternetn() {
  return Tl({"You must be connected\ninternet to use this feature", "Bạn cần kết nối mạng\nđể dùng tính năng này",
             "Для этой функции\nнужен интернет"});
}
std::string Tex::VideoNotReady() {
  return Tl({"Promo video not ready", "Video quảng cáo chưa sẵn sàng", "Рекламное видео ещё не готово"});
}
// Only the Vietnamese and Russian cells break, so the place that shows this must suit one line as
// well as two.
std::string Tex::VideoNotReadyn() {
  return Tl({"Promo video not ready", "Video quảng cáo\nchưa sẵn sàng", "Рекламное видео\nещё не готово"});
}
std::string Tex::YouNeedWatchVideoToPlayAgain() {
  return Tl({"View This Ad To Play Again", "Xem quảng cáo để chơi lại", "Посмотрите рекламу, чтобы сыграть снова"});
}
std::string Tex::YouNeedWatchVideoToBuyMoreItems() {
  return Tl({"View This Ads to unlock the feature", "Xem quảng cáo để mở tính năng",
             "Посмотрите рекламу, чтобы открыть функцию"});
}
std::string Tex::WatchVideoToLoadWave() {
  return Tl(
      {"Watch This Ads\nTo Load Wave", "Xem quảng cáo\nđể tải lại đợt", "Посмотрите рекламу,\nчтобы загрузить волну"});
}
std::string Tex::Yes() { return Tl({"Yes", "Có", "Да"}); }
std::string Tex::No() { return Tl({"No", "Không", "Нет"}); }
// A fragment that needs the giver's name in front. The Russian verb is third person singular, so
// the subject has to be one giver, not "we" or "you".
std::string Tex::Giveyouagift() { return Tl({"give you a gift", "tặng bạn một món quà", "дарит вам подарок"}); }

// ---- Map choice, modes and stages ----
std::string Tex::GROUPBrakmoor() { return Tl({"GROUP", "NHÓM", "ГРУППА"}); }
std::string Tex::Shop() { return Tl({"SHOP", "CỬA HÀNG", "МАГАЗИН"}); }
// The words shown are those for a tournament in all three languages.
std::string Tex::CAMPAIN() { return Tl({"TOURNAMENT", "GIẢI ĐẤU", "ТУРНИР"}); }
std::string Tex::CHOOSEMODE() { return Tl({"CHOOSE MODE", "CHỌN CHẾ ĐỘ", "ВЫБОР РЕЖИМА"}); }
std::string Tex::Ok() { return Tl({"OK", "ĐỒNG Ý", "ОК"}); }
std::string Tex::Select() { return Tl({"SELECT", "CHỌN", "ВЫБРАТЬ"}); }
// The Russian cell means "in battle", so this label suits things taken into a fight better than,
// say, a chosen setting.
std::string Tex::InUse() { return Tl({"IN USE", "ĐANG DÙNG", "В БОЮ"}); }
std::string Tex::MAP() { return Tl({"MAP", "BẢN ĐỒ", "КАРТА"}); }
// Same cells as MAP_CASTLEDEFENSE, kept apart so that one mode can be reworded alone; a change
// meant for both has to be made twice.
std::string Tex::MAP_PROTECTSHIP() { return Tl({"STAGE", "MÀN", "ЭТАП"}); }
std::string Tex::MAP_CASTLEDEFENSE() { return Tl({"STAGE", "MÀN", "ЭТАП"}); }
std::string Tex::WinToReceive() { return Tl({"Win To Receive", "Thắng để nhận", "Победите, чтобы получить"}); }
std::string Tex::Gift5Star() { return Tl({"5 STARS GIFT", "QUÀ 5 SAO", "ПОДАРОК ЗА 5 ЗВЁЗД"}); }
std::string Tex::ViewMap() { return Tl({"VIEW MAP", "XEM BẢN ĐỒ", "ОБЗОР КАРТЫ"}); }
std::string Tex::Reset() { return Tl({"Reset", "Đặt lại", "Сброс"}); }
// The 5 is plain text, as in Gift5Star, YouNeedWin5Star and ContentGift, so another star count
// means editing each by hand. The Russian noun must then agree too: 5 звёзд, but 3 звезды.
std::string Tex::Mission() { return Tl({"NEED 5 STARS", "CẦN 5 SAO", "НУЖНО 5 ЗВЁЗД"}); }
std::string Tex::Congratulations() {
  return Tl({"Congratulations you have completed very well", "Chúc mừng, bạn đã hoàn thành rất tốt",
             "Поздравляем, вы отлично справились"});
}
std::string Tex::YouNeedWin5Star() {
  return Tl({"You need to win 5 stars in map", "Bạn cần đạt 5 sao ở bản đồ", "Нужно получить 5 звёзд на карте"});
}
std::string Tex::YouNeedWin() { return Tl({"You need win map", "Bạn cần thắng bản đồ", "Нужно пройти карту"}); }
// Reads together with StarToUnlockMap around a number, as in "Нужно ещё 5 звёзд, чтобы открыть
// карту". Neither part has a space at the joint, so whoever joins them adds both.
std::string Tex::YouNeed() { return Tl({"You need more", "Bạn cần thêm", "Нужно ещё"}); }
std::string Tex::StarToUnlockMap() {
  return Tl({"stars to unlock map", "sao để mở bản đồ", "звёзд, чтобы открыть карту"});
}
std::string Tex::level() { return Tl({"level", "cấp", "уровень"}); }
std::string Tex::Normal() { return Tl({"NORMAL", "THƯỜNG", "ОБЫЧНЫЙ"}); }
std::string Tex::Hard() { return Tl({"HARD", "KHÓ", "СЛОЖНЫЙ"}); }
std::string Tex::VeryHard() { return Tl({"VERY HARD", "RẤT KHÓ", "ОЧЕНЬ СЛОЖНЫЙ"}); }
std::string Tex::COOMINGSOON() { return Tl({"COMING SOON", "SẮP RA MẮT", "СКОРО"}); }
std::string Tex::HeaderSpecialMode() { return Tl({"SPECIAL MODE", "CHẾ ĐỘ ĐẶC BIỆT", "ОСОБЫЙ РЕЖИМ"}); }
std::string Tex::HeaderModeProtectShip() { return Tl({"PROTECT SHIP", "BẢO VỆ TÀU", "ЗАЩИТА КОРАБЛЯ"}); }
// As worded, four enemies may get away and the fifth breaks the mission. The number is only text
// and must be kept equal to the limit the mode applies.
std::string Tex::MissionModeProtectShip1() {
  return Tl({"Don't let 5 enemies escape", "Không để 5 kẻ địch thoát", "Не упустите 5 врагов"});
}
std::string Tex::MissionModeProtectShip2() {
  return Tl({"Protect command ship", "Bảo vệ tàu chỉ huy", "Защитите командный корабль"});
}
std::string Tex::MissionModeProtectShip3() { return Tl({"No items", "Không dùng vật phẩm", "Без предметов"}); }
std::string Tex::HeaderModeCastleDefese() { return Tl({"CASTLE DEFENSE", "THỦ THÀNH", "ОБОРОНА ЗАМКА"}); }
std::string Tex::MissionModeCastleDefense1() {
  return Tl({"You cannot use the hero", "Không được dùng anh hùng", "Герой недоступен"});
}
std::string Tex::MissionModeCastleDefense2() { return Tl({"Protect castle", "Bảo vệ thành", "Защитите замок"}); }
std::string Tex::MissionModeCastleBrakmoor() { return Tl({"No items", "Không dùng vật phẩm", "Без предметов"}); }
std::string Tex::HeaderModeUnknow() { return Tl({"UNKNOW", "CHƯA RÕ", "НЕИЗВЕСТНО"}); }
std::string Tex::CommingSoon() { return Tl({"Comming soon!", "Sắp ra mắt!", "Скоро!"}); }
// Shows STAGE in all three languages, unlike MAP_PROTECTSHIP, which has the same English word but
// its own Vietnamese and Russian ones.
std::string Tex::Stage() { return Tl({"STAGE", "", ""}); }
// Vietnamese uses NHIỆM VỤ both here and in NameBoardQuest, so the shown text cannot tell missions
// from quests.
std::string Tex::MissionName() { return Tl({"MISSIONS", "NHIỆM VỤ", "ЗАДАЧИ"}); }
std::string Tex::Fight() { return Tl({"FIGHT!", "CHIẾN!", "В БОЙ!"}); }

// The tournament board and the rate prompt
std::string Tex::SignInToRank() {
  return Tl(
      {"Sign in to join the tournament", "Đăng nhập để tham gia giải đấu", "Войдите, чтобы участвовать в турнире"});
}
// The game's name stays in Latin letters in each cell, so a new name has to be put in three times.
std::string Tex::RateTitle() {
  return Tl({"Do you enjoy Brakmoor?", "Bạn có thích Brakmoor không?", "Вам нравится Brakmoor?"});
}
std::string Tex::RateButton() { return Tl({"RATE", "ĐÁNH GIÁ", "ОЦЕНИТЬ"}); }
// Both thanks and asks, so it needs answer buttons beside it; RateButton and RateDecline read as
// the two replies.
std::string Tex::RateThanks() {
  return Tl({"Thank you! Rate us in the store?", "Cảm ơn bạn! Đánh giá trên cửa hàng nhé?",
             "Спасибо! Оцените нас в магазине?"});
}
std::string Tex::RateFeedback() { return Tl({"FEEDBACK", "GÓP Ý", "ОТЗЫВ"}); }
// The wording puts off rather than refuses in all three languages, which leaves room to ask again.
std::string Tex::RateDecline() { return Tl({"LATER", "ĐỂ SAU", "ПОЗЖЕ"}); }
