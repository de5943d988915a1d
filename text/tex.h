#pragma once
// The text table: every text the game shows in the player's language.
//
// A text row holds one cell per language, in language-index order: 0 English, 1 Vietnamese,
// 2 Russian. Reading a member reads the language from local storage ("TypeLanguageGame")
// and returns that language's cell, or the English cell when the row has none for it (the cell is
// missing or empty). The language is read again whenever storage has changed, so storing another
// language changes the very next read.
//
// All members are static and run on the main thread only.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Tex {
 public:
  Tex() = delete;

  /// The stored language index: 0 English, 1 Vietnamese, 2 Russian ("TypeLanguageGame",
  /// 0 when absent). Any other stored value makes every lookup show English.
  static int GetIndexLanguageStatic();
  /// Stores the language index as it is: no range check, no event, no refresh.
  static void SetLanguage(int indexLanguage);

  /// The current language's cell of a row, or cell 0 when the index is outside the row or the
  /// cell is empty. A row of no cells gives "".
  static std::string Tl(std::initializer_list<std::string_view> row);
  static std::string Tl(const std::vector<std::string>& row);

  /// NameItem1 ... NameItem14 for 1 ... 14; "" for any other index.
  static std::string GetNameItem(int index);
  /// One of the seven loading tips, drawn uniformly, in the current language.
  static std::string GetRandomLoadingTips();

  // ---- List members: a new list on every read, each entry looked up while it is built ----
  /// [hero number - 1][entry: 0 internal power, 1 first skill, 2 second skill] -> [name,
  /// description, label].
  static std::vector<std::vector<std::vector<std::string>>> lisInforSkillHero();
  static std::vector<std::string> lisPraisePerfect();  // 9 entries
  static std::vector<std::string> lisPraiseNormal();   // 5 entries
  static std::vector<std::string> lisPraiseBad();      // 6 entries
  static std::vector<std::string> lisT();              // 19 defeat and map-view tips
  static std::vector<std::string> listHackerTalk();    // 1 entry

  // ---- Static tables ----
  /// Hero display names, index = hero number - 1; the same in every language.
  static const std::array<std::string, 6> nameHero;
  /// The seven loading tips as text rows [English, Vietnamese, ""].
  static const std::vector<std::vector<std::string>> listTipTexts;
  static const std::vector<std::string> lisNameEnemyLand;  // 51 names
  static const std::vector<std::string> lisNameEnemySea;   // "S1" ... "S12"
  static const std::vector<std::string> lisNameEnemyFly;   // "F1" ... "F12"

  // ---- Text members: the current language's text ----
  // Title, loading door and exit
  static std::string STARTGAME(), Setting(), Loading(), Play(), SelectMap(), ContentNewVersion(), ExitGame();
  static std::string ExitGameQuestion();

  // Settings and language
  static std::string LANGUAGE(), Language(), Backup(), Fanpage(), MoreGame(), Mail(), Rate();
  static std::string GroupFacebook(), FEEDBACK();

  // Video offers, network and reminders
  static std::string WATCHVIDEO(), ApterWatchVideoYouReceive(), NOTINTERNET(), YouNeedConectInternet();
  static std::string YouNeedConectInternetn(), VideoNotReady(), VideoNotReadyn();
  static std::string YouNeedWatchVideoToPlayAgain(), YouNeedWatchVideoToBuyMoreItems();
  static std::string WatchVideoToLoadWave(), Yes(), No(), Giveyouagift();

  // Map choice, modes and stages
  static std::string GROUPBrakmoor(), Shop(), CAMPAIN(), CHOOSEMODE(), Ok(), Select(), MAP();
  static std::string MAP_PROTECTSHIP(), MAP_CASTLEDEFENSE(), WinToReceive(), Gift5Star(), ViewMap(), Reset();
  static std::string Mission(), Congratulations(), YouNeedWin5Star(), YouNeedWin(), YouNeed();
  static std::string StarToUnlockMap(), level(), Normal(), Hard(), VeryHard(), COOMINGSOON();
  static std::string HeaderSpecialMode(), HeaderModeProtectShip(), MissionModeProtectShip1();
  static std::string MissionModeProtectShip2(), MissionModeProtectShip3(), HeaderModeCastleDefese();
  static std::string MissionModeCastleDefense1(), MissionModeCastleDefense2(), MissionModeCastleBrakmoor();
  static std::string HeaderModeUnknow(), CommingSoon(), Stage(), MissionName(), Fight();
  static std::string SignInToRank(), RateTitle(), RateButton(), RateThanks(), RateFeedback(), RateDecline();

  // Pre-battle board, shop and hero board
  static std::string NameBoardCannon(), NameBoardItem(), QUARNS(), ITEMS(), ItemNormal(), EXP(), Up();
  static std::string UpGrate(), LevelMax(), Unlock(), Buy(), Own(), Damage(), Ranger(), NoteLimitItems();
  static std::string SpeedGun(), SpeedMove(), Hp(), Level(), TimeLoad(), Attack(), NAMEBOARDICON();
  static std::string InUse();  // the hero board: the hero that fights

  // Battle screen and end of battle
  static std::string WAVE(), LAST(), Wave(), NextWave(), AutoSave(), LOADGAME(), Heart(), TapToCallEnemy();
  static std::string BuyItem(), Full(), Encyclopedia(), GetQuarn(), GetItem(), Tips(), DEFEAT(), VICTORY();
  static std::string PlayAgain(), BackToMap(), Continue(), RewarShow(), TapToContinue();

  // Cannon panel and target modes
  static std::string Move(), Sell(), ChangPostion(), FixHeart(), UpLevel(), UpNow(), PercentUp(), XDamage();
  static std::string DamageUp(), RangerUp(), SpeedUp(), HellFire(), HellFiring(), Laze(), X2(), Burn();
  static std::string ExplosiveSpread(), Ex(), TargetNeargest(), TargetFarthest(), TargetNearExitMost();
  static std::string TargetWeakest(), TargetStrongest();

  // Cannon names and descriptions
  static std::string NameCannonMachineGun(), NameCannonSlow(), NameCannonLaze(), NameCannonRocket();
  static std::string NameCannonBurnBire(), NameCannonLinghting(), NameCannonSlowBomb();
  static std::string NameCannonSupportHeart(), NameCannonMultileLaze(), NameCannonMachineLighning();
  static std::string InforCannonMachineGun(), InforCannonSlow(), InforCannonLaze(), InforCannonRocket();
  static std::string InforCannonBurnFire(), InforCannonLighting(), InforCannonSlowBombs();
  static std::string InforCannonSupport();

  // Map kinds
  static std::string NameMapNormal(), NameMapMaxStarGetQuarn(), NameMapNewCannon(), NameMapNewHerro();
  static std::string NameMapNewItem(), NameMapElessOneWave(), NameMapElessWaveNotSave();
  static std::string NameMapElessWaveSave(), NameMapKingMonsterControl(), NameMapEachWaveOneHerroMonster();

  // Item names and descriptions
  static std::string NameItem1(), NameItem2(), NameItem3(), NameItem4(), NameItem5(), NameItem6();
  static std::string NameItem7(), NameItem8(), NameItem9(), NameItem10(), NameItem11(), NameItem12();
  static std::string NameItem13(), NameItem14(), InforItem1(), InforItem2(), InforItem3(), InforItem4();
  static std::string InforItem5(), InforItem6(), InforItem7(), InforItem8(), InforItem9(), InforItem10();
  static std::string InforItem11(), InforItem12(), InforItem13(), InforItem14(), InforItem15();

  // Rewards: gifts, wheel, offers, VIP, quests, daily play and daily gift
  static std::string GIFT(), ContentGift(), GiftWin(), CIRCLEWHELL(), Spin(), Ticket(), Free();
  static std::string VideoAddTicket(), AddTicket(), MoneyAddTicket(), QuarnAddTicket(), BEGINERPACK();
  static std::string ContentGiftFirstInapp(), EndIn(), PREMIUM(), GET(), NameBoardPremium();
  static std::string ContentPremium(), days(), CongratulationsPremium(), ContentBtnVip(), GIFTPREMIUM();
  static std::string GIFTPREMIUMTITLE(), NameBoardGiftStar(), NameBoardQuest(), Go(), Receive(), Received();
  static std::string Win(), Star(), Map(), NameQuest4(), ContentQuest4(), NameBoardDailyPlay();
  static std::string NameDailyPlay(), ContentBoardDailyPlay(), NameWeekPlay(), ProcessWeek(), Day();
  static std::string DailyGift(), ContentDailyGift(), ReceiveBonus(), StarGift(), BonusOffer(), Tickets();

  // Profile, backup and cloud
  static std::string PROFILE(), PlayerName(), Maps(), Heros(), Quarns(), Exps(), CLOUD(), Connectedas();
  static std::string LastBackup(), BackUp(), BACKUP(), Restore(), BACKUPCONFIRM(), ContentBackUpConfirm();
  static std::string StatusBackUp(), StatusRestore(), Success(), False(), True(), LoginFalse();
  static std::string YouConnectInternet(), IHAVEPLAYBEFORE(), ACHIEVEMENTS();

  // Rankings
  static std::string RANKDAILY(), RankDaily(), RankAll(), RankFollow(), Rick(), FLOW(), STT(), NAME();
  static std::string SCORE(), YourPos(), YourName(), Search(), PosToDay(), PosAll(), PosFriend(), LogInFB();
  /// The ranking panel's list while it has no players.
  static std::string RankNoPlayers();
  static std::string LogOutFB();

  // Story texts
  static std::string HeroTalk1(), HeroTalk2(), HeroTalk3(), EnemyTalk1(), GirlTalk1(), GirlTalk2();
  /// The first-play dialogue's skip button.
  static std::string SkipTalk();
  static std::string GirlTalk3();
};
