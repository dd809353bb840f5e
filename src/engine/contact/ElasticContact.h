#pragma once

// What the collision rules ask of a bouncy pad (ElasticBlock): something touched its top shape
// (rule 16).
class ElasticContact {
  public:
    virtual ~ElasticContact() = default;

    virtual void onObjectTouch() = 0;
};
