#pragma once

#include <QPixmap>

// The pictures the windows and drawn controls draw on, made by the editor's
// own drawing code. Each is reached by its resource number or by an accessor
// named after it; the first call makes it and every later call returns the
// same picture for the rest of the run. Callers never modify them.
namespace Pictures {

// The picture of a resource number; a null picture for a number we do not
// have.
const QPixmap& ByNumber(int resource);

// The backdrop of the splash and About windows.
const QPixmap& Splash_new();

// Group panel and FX chain skins: brushed metal, at least 1030 x 116.
const QPixmap& BlackBrushedAluminum(); // 377
// Grey-level mask of the glass highlight, at least 607 x 260.
const QPixmap& Glass_1_Mask(); // 378
// Value-label background, at least 40 x 14.
const QPixmap& Backgrd1(); // 280
// The flat LCD background, at least 160 x 38.
const QPixmap& LCD_pic(); // 306

// LEDs, 14 x 10: off, on, pressed, in six colour sets.
const QPixmap& iLedG0(); // 322
const QPixmap& iLedG1(); // 323
const QPixmap& iLedG2(); // 324
const QPixmap& iLedP0(); // 325
const QPixmap& iLedP1(); // 326
const QPixmap& iLedP2(); // 327
const QPixmap& iLedR0(); // 328
const QPixmap& iLedR1(); // 330
const QPixmap& IledR2(); // 331
const QPixmap& iLedRm0(); // 332
const QPixmap& iLedRm1(); // 333
const QPixmap& iLedRm2(); // 334
const QPixmap& IledY0(); // 335
const QPixmap& IledY1(); // 336
const QPixmap& IledY2(); // 337
const QPixmap& iLedYm0(); // 338
const QPixmap& iLedYm1(); // 339
const QPixmap& iLedYm2(); // 340
// The pattern step grid's LEDs, 21 x 18: dark, green, orange and yellow,
// each covering the same pixels. No resource numbers of their own.
const QPixmap& patLedNil();
const QPixmap& patLedGn();
const QPixmap& patLedOg();
const QPixmap& patLedYe();

// Thin slider thumb, 12 x 10.
const QPixmap& slidTinyH(); // 234
// Envelope slider tracks: ends 10 x 10, middle pieces 40 long, 10 thick.
const QPixmap& EnvSuvHL(); // 249
const QPixmap& EnvSuvHM(); // 250
const QPixmap& EnvSuvHR(); // 251
const QPixmap& EnvSuvVB(); // 252
const QPixmap& EnvSuvVM(); // 253
const QPixmap& EnvSuvVT(); // 254

// Effects routing buttons, 34 x 11, released ("up") and pressed ("dn").
const QPixmap& ComAutodn(); // 235
const QPixmap& ComAutoup(); // 236
const QPixmap& ComMaindn(); // 237
const QPixmap& ComMainup(); // 238
const QPixmap& ComPostdn(); // 239
const QPixmap& ComPostup(); // 240
const QPixmap& ComPredn(); // 241
const QPixmap& ComPreup(); // 242
const QPixmap& ComPrgdn(); // 243
const QPixmap& ComPrgup(); // 244
const QPixmap& ComSubdn(); // 245
const QPixmap& ComSubup(); // 246

// The push button's rubber look: caps 20 x 20 and a centre piece 600 x 20,
// released and pressed ("_dn"); the "trv_b_" set is the second variant.
const QPixmap& trv_but_L(); // 285
const QPixmap& trv_but_C(); // 283
const QPixmap& trv_but_R(); // 287
const QPixmap& trv_but_L_dn(); // 286
const QPixmap& trv_but_C_dn(); // 284
const QPixmap& trv_but_R_dn(); // 288
const QPixmap& trv_b_but_L(); // 291
const QPixmap& trv_b_but_C(); // 289
const QPixmap& trv_b_but_R(); // 294
const QPixmap& trv_b_but_L_dn(); // 292
const QPixmap& trv_b_but_C_dn(); // 290
const QPixmap& trv_b_but_R_dn(); // 293
// The push button's RT9 look, 120 x 25, released and pressed; the 20 x 25
// block at x 100 is the right end.
const QPixmap& rt9_rub_0(); // 295
const QPixmap& rt9_rub_1(); // 296

// The drawn grid's scroll thumb: 16 wide at most; its height is the thumb's.
const QPixmap& SuvTmb(); // 391

// The drawn scroll bar: arrows 16 x 16, thumbs 16 x 42 and 42 x 16.
const QPixmap& Bottom_Ver(); // 264
const QPixmap& Left_Hor(); // 265
const QPixmap& right_Hor(); // 266
const QPixmap& Thumb_Hor(); // 267
const QPixmap& Thumb_Ver(); // 268
const QPixmap& Top_Ver(); // 269

// The main window's displays: category pictures in frames of 150 x 73
// stacked downwards, the multi picture and the frame over them (150 x 82,
// open over the picture area).
const QPixmap& LCD_Tarvo_Stp(); // 303
const QPixmap& LCD_frame(); // 304
const QPixmap& Brass_Cat(); // 308, one frame
const QPixmap& clavier_cat(); // 309, two frames
const QPixmap& epiano_cat(); // 310, four frames
const QPixmap& Guitar_Cat(); // 311
const QPixmap& Organ_Cat(); // 312, four frames
const QPixmap& Perc_Cat(); // 314
const QPixmap& Piano_Cat(); // 315, four frames
const QPixmap& strings_Cat(); // 316
const QPixmap& synth_Cat(); // 318
const QPixmap& unassigned_Cat(); // 319
const QPixmap& Voices_Cat(); // 320

// The layer summary strip's background tile, 40 x 34, repeated across it.
const QPixmap& LaySumImg_C(); // 300
// Background of an effect row's chain caption, 54 x 12, light enough for
// black text.
const QPixmap& MixChanFX();
// The mixer's channel program button face, 58 x 44, with its edit corner,
// 15 x 16, drawn at the face's top right; the category caption's plate,
// 58 x 17. No resource numbers of their own.
const QPixmap& MixLab();
const QPixmap& Edsmbut();
const QPixmap& MixCat();

// The mixer channel strip: its plate, 58 x 584; its effects-chain field,
// 54 x 12, dark under white names (MixChanFX above is light, for black
// ones); the globals LED, 14 x 10, off, on and pressed; the pre/post switch,
// 30 x 11, at pre, at post and pressed; and the fader thumb, 19 x 41 (the
// parameter controls' slidVPX is smaller). The knob faces and the ladder are
// the controller knobs' and the LED column's below.
const QPixmap& MixChan();
const QPixmap& MixStripFX();
const QPixmap& IledR0m();
const QPixmap& ILedR1m();
const QPixmap& IledR2m();
const QPixmap& Pre_sm_up();
const QPixmap& Post_sm_up();
const QPixmap& Pre_sm_dn();
const QPixmap& MixSlidVPX();

// The zone summary strip: an LCD panel (at least 336 x 23) and the 128-key
// keyboard unlit and lit (at least 269 x 18, octaves 25 pixels wide).
const QPixmap& LCD_Zone_pic(); // 307
const QPixmap& uOct127(); // 259
const QPixmap& uOct127drk(); // 260

// The controller knobs: 55 frames of 46 x 46 at a 47-pixel pitch.
const QPixmap& Knob_RT9_46_Filmstrip(); // 399
const QPixmap& Knob_RT9_46_Filmstrip_pan(); // 405
// The parameter knob's backing stamp (50 x 54, white drawn as transparent)
// and its drop shadow (42 x 42).
const QPixmap& Knob_RT9_Stamp(); // 402
const QPixmap& Knob_Kavex_x432pxShadow(); // 403
// Organ drawbars, 20 x 200: a stalk with its handle at the lower end, the
// handle ending 47 rows above the foot. They have no resource number of
// their own.
const QPixmap& Drawbar_Brown();
const QPixmap& Drawbar_White();
const QPixmap& Drawbar_Black();
// The drawbar panel's housing behind the drawbars, 176 high: the left end
// (26 wide, its first 10 columns a bezel), the tray strip (14 wide, the same
// in every column, stretched across the drawbars) and the right end (80
// wide: a bezel and an end plate). No resource numbers of their own.
const QPixmap& DrawBarBack_L();
const QPixmap& DrawBarBack_M();
const QPixmap& DrawBarBack_R();
// Shown by a modulated effect parameter instead of its value, 24 x 12.
const QPixmap& FXModup();
// The drawn parameter control's LED, sliders and LED column.
const QPixmap& iLed_Round_White_OFF(); // 341
const QPixmap& iLed_Round_White_ON(); // 343
const QPixmap& led_indicator(); // 361
const QPixmap& led_indic_on(); // 364
const QPixmap& slidHPX(); // 381
const QPixmap& slidHP_C(); // 383
const QPixmap& slidHP_L(); // 384
const QPixmap& slidHP_R(); // 385
const QPixmap& slidVPX(); // 386
const QPixmap& slidVP_B(); // 388
const QPixmap& slidVP_C(); // 389
const QPixmap& slidVP_T(); // 390
// The generic control's vertical slider strip: its background, 19 x 156 (the
// controller sliders' strip), a groove down the middle from row 15 to row
// 141 on a clear ground, so the strip's own colour shows round it.
const QPixmap& Suv_Area(); // 373
// The step arrow buttons, 13 x 10, at rest and pressed ("B"); transparent
// round the arrow, and as wide as a step's bar column.
const QPixmap& ArrOrangDn(); // 219
const QPixmap& ArrOrangDnB(); // 220
const QPixmap& ArrOrangUp(); // 221
const QPixmap& ArrOrangUpB(); // 222
// The arrow of the layer mixer's value box that opens a list, 9 x 8. It has
// no resource number of its own.
const QPixmap& SmallArr();
// One octave of the key-zone editor's keyboard, 49 x 36, in the normal and
// the dimmed look; the keys follow the editor's key table column for column.
// They have no resource number of their own.
const QPixmap& OctaveSM12();
const QPixmap& OctaveSM12D();

// The piano canvas's keys, up ("u") and held down ("d"): white keys 18 x 96,
// pure white where the neighbouring black keys lie (the canvas leaves pure
// white undrawn), and one black key pair, 11 x 63, drawn opaque.
const QPixmap& key_Cu(); // 192
const QPixmap& key_Cd(); // 191
const QPixmap& key_Du(); // 194
const QPixmap& key_Dd(); // 193
const QPixmap& key_Eu(); // 180
const QPixmap& key_Ed(); // 195
const QPixmap& key_Fu(); // 182
const QPixmap& key_Fd(); // 181
const QPixmap& key_Gu(); // 184
const QPixmap& key_Gd(); // 183
const QPixmap& key_Au(); // 188
const QPixmap& key_Ad(); // 187
const QPixmap& key_Bu(); // 190
const QPixmap& key_Bd(); // 189
const QPixmap& key_Su(); // 186
const QPixmap& key_Sd(); // 185
// The wheel slider's slot, 18 x 90 (the control takes its size), and its
// thumb, 10 x 16.
const QPixmap& SliderVBlue(); // 178
const QPixmap& ThumbBlue(); // 179

} // namespace Pictures
